// The words of the browser page itself: its buttons and notices, which have no
// counterpart in the window. Everything a converter shows comes from the core.
export const pageTexts = {
  chooserName: 'Converters',
  chooserMenu: 'Choose a converter',
  toolsMenu: 'Tools',
  copy: 'Copy',
  copied: 'Copied',
  copyFailed: 'Could not copy: select the result and copy it',
  resultHeading: 'Result',
  updateReady: 'A newer version of this page is ready.',
  updateLoad: 'Load it',
  startFailed: 'The converter could not start in this browser: ',
  coreFailed: 'Something went wrong while working this out. The converter has started afresh: please try again.',
  downloadPdf: 'Download PDF',
  downloadSvg: 'Download SVG',
  sheetFileName: 'scale-rule',
};
