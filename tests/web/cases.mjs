// The shared tables of cases as the native dumper writes them: a JSON array
// of {page, choices, texts, and result or problem}.
import { readFileSync } from 'node:fs';

export function loadCases() {
  const file = process.env.DRUBIN_WEB_CASES;
  if (!file) {
    throw new Error('DRUBIN_WEB_CASES names no file of cases');
  }
  return JSON.parse(readFileSync(file, 'utf8'));
}

// For each page, the first case of the tables that shows a result.
export function sampleCases(cases) {
  const samples = new Map();
  for (const row of cases) {
    if (row.result && !samples.has(row.page)) {
      samples.set(row.page, row);
    }
  }
  return [...samples.values()].sort((a, b) => a.page - b.page);
}
