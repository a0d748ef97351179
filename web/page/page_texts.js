// The words of the browser page itself: its buttons and notices, which have no
// counterpart in the window. Everything a converter shows comes from the core.
// Each is marked for the catalogues (N_) and shown in the language the page
// speaks once the core, which holds the catalogues, has put it into that
// language; until then (a core that cannot start) they stay English.
const N_ = (text) => text;

const english = {
  chooserName: N_('Converters'),
  chooserMenu: N_('Choose a converter'),
  toolsMenu: N_('Tools'),
  copy: N_('Copy'),
  copied: N_('Copied'),
  copyFailed: N_('Could not copy: select the result and copy it'),
  updateReady: N_('A newer version of this page is ready.'),
  updateLoad: N_('Load it'),
  // Translators: {reason} is the browser's own words for what failed.
  startFailed: N_('The converter could not start in this browser: {reason}'),
  coreFailed: N_('Something went wrong while working this out. The converter has started afresh: please try again.'),
  downloadPdf: N_('Download PDF'),
  downloadSvg: N_('Download SVG'),
  // What names the page's switch of languages for a screen reader.
  languages: N_('Language'),
};

export const pageTexts = { ...english };

// Puts every text into the language the core speaks.
export async function translatePageTexts(core) {
  for (const [name, text] of Object.entries(english)) {
    pageTexts[name] = await core.call('translate', text);
  }
}
