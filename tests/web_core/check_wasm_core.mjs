// node check_wasm_core.mjs SITE VERSION_TEXT DUMP.json...
// Every conversion of the dumps asked of the WebAssembly core, in the
// conversion's language, must get the native core's answer to the character;
// its pages must carry the project's version and the window's seven
// converters.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { isDeepStrictEqual } from 'node:util';

const [site, versionText, ...dumps] = process.argv.slice(2);
const { default: createCore } = await import(pathToFileURL(resolve(site, 'drubin_core.mjs')).href);
const core = await createCore();
const faults = [];

const catalogue = core.catalogue();
if (catalogue.version !== versionText) {
  faults.push(`the catalogue says ${JSON.stringify(catalogue.version)}, not ${JSON.stringify(versionText)}`);
}
if (catalogue.pages.length !== 7 || catalogue.pages.some((page, index) => page.index !== index)) {
  faults.push('the pages are not the seven converters in tab order');
}

let asked = 0;
for (const dump of dumps) {
  for (const conversion of JSON.parse(readFileSync(dump, 'utf8'))) {
    core.useLanguage(conversion.language);
    const answer = core.convert(conversion.page, conversion.choices, conversion.texts);
    ++asked;
    if (!isDeepStrictEqual(answer, conversion.core)) {
      faults.push(`${conversion.name} (page ${conversion.page}, ${JSON.stringify(conversion.texts)}): ` +
                  `WebAssembly ${JSON.stringify(answer)}, native ${JSON.stringify(conversion.core)}`);
    }
  }
}

console.log(`${asked} conversions asked of the WebAssembly core`);
if (asked === 0) {
  faults.push('no conversion was asked');
}
for (const fault of faults.slice(0, 20)) {
  console.error(fault);
}
if (faults.length > 0) {
  console.error(`${faults.length} differences from the native core`);
  process.exit(1);
}
