import { Chooser } from './chooser.js';
import { Core } from './core.js';
import { ConverterView } from './converter_view.js';
import { ToolView } from './tool_view.js';
import { offerLanguages, pageLanguage } from './languages.js';
import { pageTexts, translatePageTexts } from './page_texts.js';
import { choicesOf, lastShown, rememberChoices, rememberShown } from './remembered.js';
import { offerUpdates } from './updates.js';

// The converter the address names, or '' where its fragment names none that
// can be read (a mangled bookmark, a link cut short).
function addressedName() {
  try {
    return decodeURIComponent(window.location.hash.slice(1));
  } catch {
    return '';
  }
}

async function start() {
  // Loaded here, so that a browser without WebAssembly gets the message below.
  const { default: createCore } = await import('./drubin_core.mjs');
  const core = await Core.start(createCore);
  const languages = await core.call('languages');
  const language = await core.speak(pageLanguage(languages.map(({ code }) => code)));
  document.documentElement.lang = language;
  await translatePageTexts(core);
  offerLanguages(document.getElementById('languages'), languages, language);
  const catalogue = await core.call('catalogue');
  document.getElementById('title').textContent = catalogue.title;
  document.getElementById('version').textContent = catalogue.version;

  // Each converter by its address, and the addresses that named it before.
  const converters = document.getElementById('converters');
  const views = new Map();
  const formerly = new Map();
  const add = (entries, described, View, caption, attributes) => {
    const addresses = [described.name, ...described.formerAddresses];
    const view = new View(core, described, choicesOf(addresses), (choices) => rememberChoices(described.name, choices));
    converters.append(view.section);
    views.set(described.name, view);
    for (const address of described.formerAddresses) {
      formerly.set(address, described.name);
    }
    entries.push({ slug: described.name, caption, attributes });
  };
  const pages = [];
  for (const page of catalogue.pages) {
    add(pages, page, ConverterView, page.tab, { 'data-page': String(page.index) });
  }
  const tools = [];
  for (const tool of catalogue.tools) {
    add(tools, tool, ToolView, tool.caption, { 'data-tool': tool.name });
  }
  const chooser = new Chooser(document.getElementById('chooser'), pages, tools);
  const known = (address) => formerly.get(address) ?? address;

  // The address names the converter shown. One it does not name (or none)
  // keeps the one in front, else the one last used, else the first; an
  // address that names none, or names one as it was named before, is put
  // right without a step in the history.
  let shown = '';
  const showFromAddress = () => {
    const [name] = [addressedName(), shown, lastShown()].map(known).filter((address) => views.has(address))
      .concat(views.keys().next().value);
    for (const [viewName, view] of views) {
      view.show(viewName === name);
    }
    shown = name;
    chooser.mark(name);
    rememberShown(name);
    document.title = `${views.get(name).caption} - ${catalogue.title}`;
    if (window.location.hash !== '' && window.location.hash !== `#${name}`) {
      window.history.replaceState(window.history.state, '', `#${name}`);
    }
  };
  window.addEventListener('hashchange', showFromAddress);
  showFromAddress();
  document.body.classList.add('ready');
}

// A core that cannot start has no catalogue to say so in another language:
// the page's texts are then still English. The offer of a newer version waits
// for them too, which may mend what failed.
start().catch((error) => {
  const failure = document.createElement('p');
  failure.className = 'failure';
  failure.textContent = pageTexts.startFailed.replace('{reason}', () => String(error));
  document.getElementById('converters').replaceChildren(failure);
}).finally(() => offerUpdates(document.getElementById('notice')));
