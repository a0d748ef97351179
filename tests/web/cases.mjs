// The shared tables of cases as the native dumper web_cases_json writes them:
// a JSON array of {name, page, choices, texts, ..., core}, where core is what
// the core answers natively for those choices and texts.
import { execFileSync } from 'node:child_process';

function dumped(...options) {
  const dumper = process.env.DRUBIN_WEB_CASES_DUMPER;
  if (!dumper) {
    throw new Error('DRUBIN_WEB_CASES_DUMPER names no web_cases_json program');
  }
  return JSON.parse(execFileSync(dumper, options, { encoding: 'utf8', maxBuffer: 64 * 1024 * 1024 }));
}

export function loadCases() {
  return dumped();
}

// Every tool's cases: [{name, tool, question, texts, choices, expected, figureTitle}].
export function loadToolCases() {
  return dumped('--tools');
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
