import { Chooser } from './chooser.js';
import { Core } from './core.js';
import { ConverterView } from './converter_view.js';
import { RuleTool } from './rule_tool.js';
import { SpeedTool } from './speed_tool.js';
import { pageTexts } from './page_texts.js';
import { choicesOf, lastShown, rememberChoices, rememberShown } from './remembered.js';
import { slugOf } from './slugs.js';
import { offerUpdates } from './updates.js';

// The converter the address names, or '' where its fragment names none that
// can be read (a mangled bookmark, a link cut short).
function addressedSlug() {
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
  const catalogue = await core.json('pages');
  document.getElementById('title').textContent = catalogue.title;
  document.getElementById('version').textContent = catalogue.version;

  const converters = document.getElementById('converters');
  const views = new Map();
  for (const page of catalogue.pages) {
    const slug = slugOf(page.tab);
    const view = new ConverterView(core, page, choicesOf(slug), (choices) => rememberChoices(slug, choices));
    converters.append(view.section);
    views.set(slug, view);
  }
  const toolViews = { speed: SpeedTool, rule: RuleTool };
  const { tools } = await core.json('tools');
  for (const tool of tools) {
    const slug = slugOf(tool.caption);
    const view = new toolViews[tool.tool](core, tool, choicesOf(slug), (choices) => rememberChoices(slug, choices));
    converters.append(view.section);
    views.set(slug, view);
  }
  const chooser = new Chooser(document.getElementById('chooser'), [
    ...catalogue.pages.map((page) => ({
      slug: slugOf(page.tab),
      caption: page.tab,
      attributes: { 'data-page': String(page.index) },
    })),
    ...tools.map((tool) => ({
      slug: slugOf(tool.caption),
      caption: tool.caption,
      attributes: { 'data-tool': tool.tool },
    })),
  ]);

  // The address names the converter shown. One it does not name (or none)
  // keeps the one in front, else the one last used, else the first; an
  // address that names none is put right without a step in the history.
  let shown = '';
  const showFromAddress = () => {
    const wanted = addressedSlug();
    const [slug] = [wanted, shown, lastShown()].filter((known) => views.has(known)).concat(views.keys().next().value);
    for (const [viewSlug, view] of views) {
      view.show(viewSlug === slug);
    }
    shown = slug;
    chooser.mark(slug);
    rememberShown(slug);
    document.title = `${views.get(slug).caption} - ${catalogue.title}`;
    if (window.location.hash !== '' && window.location.hash !== `#${slug}`) {
      window.history.replaceState(window.history.state, '', `#${slug}`);
    }
  };
  window.addEventListener('hashchange', showFromAddress);
  showFromAddress();
  document.body.classList.add('ready');
}

start().catch((error) => {
  const failure = document.createElement('p');
  failure.className = 'failure';
  failure.textContent = pageTexts.startFailed + error;
  document.getElementById('converters').replaceChildren(failure);
});
offerUpdates(document.getElementById('notice'));
