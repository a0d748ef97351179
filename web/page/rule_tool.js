import { element } from './form_parts.js';
import { pageTexts } from './page_texts.js';
import { ToolForm } from './tool_form.js';

// The scale rule in the browser: the window's form, the sheet the core lays
// out for it shown beside, as SVG and PDF downloads, and printed at its true
// size: while this tool is shown, printing the page prints the sheet alone
// on paper of the sheet's size with no margin.
const printedSheet = new CSSStyleSheet();

export class RuleTool extends ToolForm {
  constructor(core, tool, choices, onChoices) {
    super(tool, choices, onChoices);
    this.core = core;
    this.scale = this.ofKind('scale');
    this.meaning = this.ofKind('note');
    this.figure = this.ofKind('sheet');
    const [save, print] = tool.controls.filter((control) => control.kind === 'button')
      .map((button) => this.control(button.control));
    this.print = print;
    this.print.addEventListener('click', () => window.print());
    // Saving in a browser is a download, one per format.
    this.downloads = [
      this.makeDownload(pageTexts.downloadPdf, 'pdf', 'application/pdf'),
      this.makeDownload(pageTexts.downloadSvg, 'svg', 'image/svg+xml'),
    ];
    save.replaceWith(...this.downloads.map((download) => download.link));
    this.shown = false;
    this.sheet = undefined;  // laid out when the tool is first shown; null for no scale

    this.form.addEventListener('submit', (event) => event.preventDefault());
    this.form.addEventListener('input', () => this.layOutAsking());
  }

  makeDownload(caption, format, type) {
    const link = element('a', 'tool-button download', caption);
    link.dataset.control = `download-${format}`;
    return { link, format, type, url: '' };
  }

  // The sheet is laid out when the tool is first shown, not at the page's start.
  show(shown) {
    super.show(shown);
    this.shown = shown;
    if (shown && this.sheet === undefined) {
      this.layOutAsking();
    }
    this.preparePrinting();
  }

  // Without a sheet while the core is asked, so that none stays that no longer fits.
  layOutAsking() {
    this.showSheet({ meaning: '' });
    this.asking(async () => this.showSheet(await this.core.json('rule', JSON.stringify(this.choices()), this.scale.value)),
      this.meaning);
  }

  showSheet(sheet) {
    this.sheet = sheet.svg ? sheet : null;
    this.meaning.textContent = sheet.meaning;
    this.figure.replaceChildren();
    for (const download of this.downloads) {
      URL.revokeObjectURL(download.url);
      download.url = '';
      download.link.removeAttribute('href');
      download.link.setAttribute('aria-disabled', 'true');
    }
    this.print.disabled = !this.sheet;
    if (this.sheet) {
      const svg = new DOMParser().parseFromString(sheet.svg, 'image/svg+xml').documentElement;
      svg.setAttribute('role', 'img');
      svg.setAttribute('aria-label', sheet.title);
      this.figure.append(document.importNode(svg, true));
      const name = `${pageTexts.sheetFileName}-${this.scale.value.trim().replace(/[^A-Za-z0-9.]+/g, '-')}`;
      for (const download of this.downloads) {
        download.url = URL.createObjectURL(new Blob([sheet[download.format]], { type: download.type }));
        download.link.href = download.url;
        download.link.download = `${name}.${download.format}`;
        download.link.removeAttribute('aria-disabled');
      }
    }
    this.preparePrinting();
  }

  // The paper of the sheet for printing, only while the sheet is shown.
  preparePrinting() {
    const printing = this.shown && Boolean(this.sheet);
    document.body.toggleAttribute('data-prints-sheet', printing);
    const others = document.adoptedStyleSheets.filter((sheet) => sheet !== printedSheet);
    if (printing) {
      printedSheet.replaceSync(`@page { size: ${this.sheet.width}mm ${this.sheet.height}mm; margin: 0; }`);
      this.figure.style.setProperty('--sheet-width', `${this.sheet.width}mm`);
      this.figure.style.setProperty('--sheet-height', `${this.sheet.height}mm`);
    }
    document.adoptedStyleSheets = printing ? [...others, printedSheet] : others;
  }
}
