// The site's own core, run by node: what the page should show in a language.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { siteFolder } from './site_session.mjs';

export async function coreIn(language) {
  const { default: createCore } = await import(pathToFileURL(join(siteFolder(), 'drubin_core.mjs')));
  const core = await createCore();
  core.useLanguage(language);
  return core;
}
