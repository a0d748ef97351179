import { pageTexts } from './page_texts.js';

// The row at the top: a link per converter, as the window's tabs, and at its
// end the Tools menu with a link per modeller's tool, as the window's menu of
// that name, so that the row keeps its length however many tools come. Where
// the names do not fit side by side in two lines each, the row folds into one
// menu behind a button that shows the current name, the tools under a heading
// of their own.
//
// Each entry is { slug, caption, attributes }: attributes go on its link
// (data-page for a converter, data-tool for a tool).
export class Chooser {
  constructor(nav, converters, tools) {
    this.nav = nav;
    nav.setAttribute('aria-label', pageTexts.chooserName);

    this.toggle = disclosure('chooser-toggle', 'chooser-list');
    this.toggleText = document.createElement('span');
    this.toggle.append(this.toggleText);
    this.toggle.title = pageTexts.chooserMenu;

    this.links = new Map();
    this.list = this.linkList('chooser-list', 'chooser-list', converters);

    this.toolsToggle = disclosure('chooser-tools-toggle', 'chooser-tools');
    this.toolsToggleText = document.createElement('span');
    this.toolsToggle.append(this.toolsToggleText);
    const heading = document.createElement('span');
    heading.className = 'chooser-tools-heading';
    heading.textContent = pageTexts.toolsMenu;
    heading.setAttribute('aria-hidden', 'true');
    const toolList = this.linkList('chooser-tools', 'chooser-tools-list', tools);
    toolList.setAttribute('aria-label', pageTexts.toolsMenu);
    const toolsItem = document.createElement('li');
    toolsItem.className = 'chooser-tools';
    toolsItem.append(this.toolsToggle, heading, toolList);
    this.list.append(toolsItem);
    nav.append(this.toggle, this.list);

    this.toggle.addEventListener('click', () => setOpen(this.toggle, !isOpen(this.toggle)));
    this.toolsToggle.addEventListener('click', () => setOpen(this.toolsToggle, !isOpen(this.toolsToggle)));
    this.list.addEventListener('click', (event) => {
      if (event.target.closest('a')) {
        this.closeAll();
      }
    });
    nav.addEventListener('keydown', (event) => {
      const open = [this.toolsToggle, this.toggle].find(isOpen);
      if (event.key === 'Escape' && open) {
        setOpen(open, false);
        open.focus();
      }
    });
    document.addEventListener('click', (event) => {
      if (!nav.contains(event.target)) {
        this.closeAll();
      }
    });
    new ResizeObserver(() => this.fold()).observe(nav);
  }

  // A list of links, one per entry, each remembered by its slug.
  linkList(id, className, entries) {
    const list = document.createElement('ul');
    list.id = id;
    list.className = className;
    for (const entry of entries) {
      const link = document.createElement('a');
      link.href = `#${entry.slug}`;
      link.textContent = entry.caption;
      for (const [name, value] of Object.entries(entry.attributes)) {
        link.setAttribute(name, value);
      }
      const item = document.createElement('li');
      item.append(link);
      list.append(item);
      this.links.set(entry.slug, link);
    }
    return list;
  }

  closeAll() {
    setOpen(this.toggle, false);
    setOpen(this.toolsToggle, false);
  }

  // Marks the entry shown; the Tools menu's button names the tool in front.
  mark(slug) {
    for (const [entrySlug, link] of this.links) {
      if (entrySlug === slug) {
        link.setAttribute('aria-current', 'page');
        this.toggleText.textContent = link.textContent;
      } else {
        link.removeAttribute('aria-current');
      }
    }
    const tool = this.list.querySelector('.chooser-tools-list [aria-current]');
    this.toolsToggleText.textContent = tool ? tool.textContent : pageTexts.toolsMenu;
    this.toolsToggle.classList.toggle('current', tool !== null);
  }

  // Lays the names out as a row and folds it into the menu when a name would
  // need more than two lines or the row runs past the edge.
  fold() {
    this.nav.classList.remove('folded');
    const tabs = [...this.list.children].map((item) => item.firstElementChild);
    const tooTall = tabs.some((tab) => {
      const style = getComputedStyle(tab);
      const textHeight = tab.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
      return textHeight > 2.5 * parseFloat(style.lineHeight);
    });
    const tooWide = this.list.scrollWidth > this.list.clientWidth;
    const folded = tooTall || tooWide;
    this.nav.classList.toggle('folded', folded);
    if (folded !== this.folded) {
      this.closeAll();
    }
    this.folded = folded;
  }
}

// A button that shows and hides the element `controls` names.
function disclosure(id, controls) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = id;
  button.id = id;
  button.setAttribute('aria-expanded', 'false');
  button.setAttribute('aria-controls', controls);
  return button;
}

function isOpen(button) {
  return button.getAttribute('aria-expanded') === 'true';
}

function setOpen(button, open) {
  button.setAttribute('aria-expanded', String(open));
}
