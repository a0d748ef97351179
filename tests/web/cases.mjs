// The shared tables of cases as the native dumper web_cases_json writes them:
// a JSON array of {name, page, choices, texts, ..., core, language}, where
// core is what the core answers natively for those choices and texts in that
// language.
import { execFileSync } from 'node:child_process';

function dumped(...options) {
  const dumper = process.env.DRUBIN_WEB_CASES_DUMPER;
  if (!dumper) {
    throw new Error('DRUBIN_WEB_CASES_DUMPER names no web_cases_json program');
  }
  return JSON.parse(execFileSync(dumper, options, { encoding: 'utf8', maxBuffer: 64 * 1024 * 1024 }));
}

// The cases of the tables in a language; the German ones say what the page
// shows (shown) and how a German reader types their values (textsWithDecimalMark).
export function loadCases(language = 'en') {
  return dumped().filter((row) => row.language === language);
}

// Every tool's cases in a language: [{name, tool, question, texts, choices,
// expected, figureTitle, language}], some with textsWithDecimalMark.
export function loadToolCases(language = 'en') {
  return dumped('--tools').filter((row) => row.language === language);
}

// For each page, the first case of the tables that shows a result.
export function sampleCases(cases) {
  const samples = new Map();
  for (const row of cases) {
    if (row.core.result && !samples.has(row.page)) {
      samples.set(row.page, row);
    }
  }
  return [...samples.values()].sort((a, b) => a.page - b.page);
}
