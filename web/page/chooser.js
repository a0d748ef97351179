import { pageTexts } from './page_texts.js';

// The row of converter names at the top, one link per converter. Where the
// names do not fit side by side in two lines each, the row folds into a menu
// behind a button that shows the current name.
//
// entries: [{ slug, caption, attributes }]: attributes go on the entry's link
// (data-page for a converter), so that other kinds of tools can join the row.
export class Chooser {
  constructor(nav, entries) {
    this.nav = nav;
    nav.setAttribute('aria-label', pageTexts.chooserName);

    this.toggle = document.createElement('button');
    this.toggle.type = 'button';
    this.toggle.className = 'chooser-toggle';
    this.toggle.id = 'chooser-toggle';
    this.toggle.setAttribute('aria-expanded', 'false');
    this.toggle.setAttribute('aria-controls', 'chooser-list');
    this.toggleText = document.createElement('span');
    this.toggle.append(this.toggleText);
    this.toggle.title = pageTexts.chooserMenu;

    this.list = document.createElement('ul');
    this.list.id = 'chooser-list';
    this.list.className = 'chooser-list';
    this.links = new Map();
    for (const entry of entries) {
      const link = document.createElement('a');
      link.href = `#${entry.slug}`;
      link.textContent = entry.caption;
      for (const [name, value] of Object.entries(entry.attributes)) {
        link.setAttribute(name, value);
      }
      const item = document.createElement('li');
      item.append(link);
      this.list.append(item);
      this.links.set(entry.slug, link);
    }
    nav.append(this.toggle, this.list);

    this.toggle.addEventListener('click', () => this.setOpen(!this.isOpen()));
    this.list.addEventListener('click', (event) => {
      if (event.target.closest('a')) {
        this.setOpen(false);
      }
    });
    nav.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && this.isOpen()) {
        this.setOpen(false);
        this.toggle.focus();
      }
    });
    document.addEventListener('click', (event) => {
      if (this.isOpen() && !nav.contains(event.target)) {
        this.setOpen(false);
      }
    });
    new ResizeObserver(() => this.fold()).observe(nav);
  }

  isOpen() {
    return this.toggle.getAttribute('aria-expanded') === 'true';
  }

  setOpen(open) {
    this.toggle.setAttribute('aria-expanded', String(open));
  }

  // Marks the entry of the converter shown.
  mark(slug) {
    for (const [entrySlug, link] of this.links) {
      if (entrySlug === slug) {
        link.setAttribute('aria-current', 'page');
        this.toggleText.textContent = link.textContent;
      } else {
        link.removeAttribute('aria-current');
      }
    }
  }

  // Lays the names out as a row and folds it into the menu when a name would
  // need more than two lines or the row runs past the edge.
  fold() {
    this.nav.classList.remove('folded');
    const tooTall = [...this.links.values()].some((link) => {
      const style = getComputedStyle(link);
      const textHeight = link.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
      return textHeight > 2.5 * parseFloat(style.lineHeight);
    });
    const tooWide = this.list.scrollWidth > this.list.clientWidth;
    this.nav.classList.toggle('folded', tooTall || tooWide);
    if (!this.nav.classList.contains('folded')) {
      this.setOpen(false);
    }
  }
}
