// What the page keeps on the device between visits: the language chosen, the
// converter last shown and the options chosen on each converter. Typed values
// are not kept.
const storageKey = 'drubin-converter';

function read() {
  try {
    const kept = JSON.parse(localStorage.getItem(storageKey));
    return kept !== null && typeof kept === 'object' ? kept : {};
  } catch {
    // No storage (a private window may refuse it) or something unreadable:
    // start as on a first visit.
    return {};
  }
}

function write(kept) {
  try {
    localStorage.setItem(storageKey, JSON.stringify(kept));
  } catch {
    // Storage full or refused: the page works on, it only forgets.
  }
}

export function lastShown() {
  const shown = read().shown;
  return typeof shown === 'string' ? shown : '';
}

export function rememberShown(address) {
  write({ ...read(), shown: address });
}

// The code of the language chosen on the page, or '' where none was (or
// what is kept is no text): the caller keeps it only if the core speaks it.
export function rememberedLanguage() {
  const language = read().language;
  return typeof language === 'string' ? language : '';
}

export function rememberLanguage(code) {
  write({ ...read(), language: code });
}

// The choices kept for one converter, under its address or, from an earlier
// visit, one of its former addresses: { array: index }, possibly stale or
// foreign; the caller keeps only those that still exist.
export function choicesOf(addresses) {
  const kept = read().choices;
  for (const address of addresses) {
    const choices = kept?.[address];
    if (choices !== null && typeof choices === 'object') {
      return choices;
    }
  }
  return {};
}

export function rememberChoices(address, choices) {
  const kept = read();
  write({ ...kept, choices: { ...kept.choices, [address]: choices } });
}
