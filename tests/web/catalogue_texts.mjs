// The English source texts of the German catalogue, po/de.po, and whether a
// text the page shows in German is still one of them.
import { readFileSync } from 'node:fs';

// Each entry of a .po file: { context, id, translation, fuzzy }; a plural's
// first form stands for its translation.
export function readCatalogue(path) {
  const entries = [];
  for (const block of readFileSync(path, 'utf8').split(/\n\s*\n/)) {
    const fields = {};
    let current = null;
    for (const line of block.split('\n')) {
      const field = line.match(/^(msgctxt|msgid|msgid_plural|msgstr(?:\[0\])?) (".*")$/);
      if (field) {
        current = field[1].replace('[0]', '');
        fields[current] = JSON.parse(field[2]);
      } else if (current && line.startsWith('"')) {
        fields[current] += JSON.parse(line);
      } else {
        current = null;
      }
    }
    if (fields.msgid) {
      entries.push({
        context: fields.msgctxt ?? '',
        id: fields.msgid,
        translation: fields.msgstr ?? '',
        fuzzy: /^#,.*\bfuzzy\b/m.test(block),
      });
    }
  }
  return entries;
}

// A source text as the page shows a caption: its access key's "&" left out
// ("&&" is one "&"), no blanks around it.
export function asShown(text) {
  return text.replace(/&(.)/g, '$1').trim();
}

const place = /\{\w+\}/g;

// Whether a text has words of its own, beside its places.
const hasWords = (text) => /\p{L}{2}/u.test(text.replace(place, ''));

// A text with places ("{count} feet") as a pattern that takes anything in
// its places.
function patternOf(text) {
  const parts = text.split(place).map((part) => part.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
  return new RegExp(`^${parts.join('.+?')}$`, 'su');
}

// The English texts a German page must not show: every source text the
// catalogue leaves untranslated (or fuzzy) or translates into other words,
// and every text of `shownInEnglish` (what the English page shows) that the
// catalogue does not translate as itself: one not marked for it at all is
// English too. A text translated as itself ("Version {version}") may stand.
// Texts with places match a shown text with anything in their places, as
// long as they have words beside the places.
export function englishTexts(entries, shownInEnglish) {
  const exact = new Set();
  const patterns = [];
  const alike = { exact: new Set(), patterns: [] };
  for (const entry of entries) {
    const shown = asShown(entry.id);
    if (!hasWords(shown)) {
      continue;
    }
    const kind = !entry.fuzzy && entry.translation === entry.id ? alike : { exact, patterns };
    if (shown.match(place)) {
      kind.patterns.push({ id: entry.id, pattern: patternOf(shown) });
    } else {
      kind.exact.add(shown);
    }
  }
  const writtenAlike = (text) => alike.exact.has(text) || alike.patterns.some(({ pattern }) => pattern.test(text));
  for (const text of shownInEnglish) {
    if (hasWords(text) && !writtenAlike(text)) {
      exact.add(text);
    }
  }
  return {
    // The source text a shown text still is, or null.
    sourceOf(text) {
      if (exact.has(text)) {
        return text;
      }
      return patterns.find(({ pattern }) => pattern.test(text))?.id ?? null;
    },
  };
}
