import { pageTexts } from './page_texts.js';
import { rememberedLanguage, rememberLanguage } from './remembered.js';

// The language the page speaks: the one the reader chose on the page, else the
// first of the browser's languages that the core speaks ("de-AT" speaks "de"),
// else the core's first, English. codes: those the core speaks.
export function pageLanguage(codes) {
  const chosen = rememberedLanguage();
  if (codes.includes(chosen)) {
    return chosen;
  }
  const wanted = (navigator.languages ?? [navigator.language]).map((tag) => tag.toLowerCase().split('-')[0]);
  return wanted.find((code) => codes.includes(code)) ?? codes[0];
}

// The switch of languages: a button per language, named in that language and
// marked pressed for the one spoken. Choosing another remembers it and loads
// the page again in it. languages: [{ code, name }].
export function offerLanguages(holder, languages, spoken) {
  holder.setAttribute('role', 'group');
  holder.setAttribute('aria-label', pageTexts.languages);
  for (const { code, name } of languages) {
    const button = document.createElement('button');
    button.type = 'button';
    button.lang = code;
    button.textContent = name;
    button.dataset.language = code;
    button.setAttribute('aria-pressed', String(code === spoken));
    button.addEventListener('click', () => {
      if (code !== spoken) {
        rememberLanguage(code);
        window.location.reload();
      }
    });
    holder.append(button);
  }
}
