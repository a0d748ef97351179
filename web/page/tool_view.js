import { asking, element, fieldLabel, formSection, newId, textBox } from './form_parts.js';
import { pageTexts } from './page_texts.js';

// A modeller's tool as a form, made from the core's description of it, as its
// window is: the questions to pick from, its fields with their units beside
// them (a scale field with the line that says what the scale is), its groups
// of options, the buttons, the answer and the figure. A question enables only
// what it reads; the tool answers on Enter or as the user types, as its
// window does. A figure is downloaded as SVG (and, drawn on paper, as PDF)
// and printed, the files made only when asked for.
const printedSheet = new CSSStyleSheet();

export class ToolView {
  // tool: one of the core's catalogue().tools; choices: { control: index }
  // to start with; onChoices(choices) hears every change of choice.
  constructor(core, tool, choices, onChoices) {
    this.core = core;
    this.tool = tool;
    this.caption = tool.caption;
    this.inputs = new Map();  // control -> its element
    this.groups = [];  // the controls of the groups of options
    this.reply = null;  // the last answer, with its figure
    this.shown = false;

    ({ section: this.section, form: this.form } =
      formSection(`converter tool tool-${tool.name}`, tool.caption, 'converter-form tool-form'));
    const entries = element('div', 'entries');
    const groups = element('div', 'groups');
    const actions = element('div', 'outcome');
    this.form.append(entries, groups, actions);

    if (tool.questions.length > 1) {
      groups.append(this.makeGroup(tool.questionChoice, tool.questionLegend,
        tool.questions.map((question, index) => ({ index, caption: question.caption })), 0, choices));
    }
    // The fields first, then the groups of options: a field's units, then
    // the groups of their own.
    for (const field of tool.fields) {
      entries.append(...this.makeField(field));
    }
    for (const choice of [...tool.choices.filter((made) => made.beside), ...tool.choices.filter((made) => !made.beside)]) {
      groups.append(this.makeGroup(choice.control, choice.legend, choice.options, choice.start, choices));
    }
    actions.append(...this.makeButtons());
    if (tool.result) {
      actions.append(this.makeResult());
    }
    if (tool.figure) {
      this.figure = element('figure', 'sheet');
      this.figure.dataset.control = tool.figure;
      this.section.append(this.figure);
    }

    this.form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.answer();
    });
    this.form.addEventListener('input', (event) => {
      const field = tool.fields.find((made) => made.control === event.target.dataset.control);
      if (field?.scale) {
        this.asking(() => this.showMeaning(field), this.control(field.meaning));
      }
      this.changed();
    });
    this.form.addEventListener('change', (event) => {
      if (event.target.type === 'radio') {
        this.enableWhatIsRead();
        this.changed();
        onChoices(this.choices());
      }
    });
    this.enableWhatIsRead();
    for (const field of tool.fields.filter((made) => made.scale)) {
      this.asking(() => this.showMeaning(field), this.control(field.meaning));
    }
  }

  control(name) {
    return this.inputs.get(name);
  }

  // The field with its label, and for a scale the line that says what it is.
  makeField(field) {
    const holder = element('div', 'field');
    holder.dataset.field = field.control;
    const input = textBox(field.control);
    input.value = field.start;
    if (field.help) {
      input.title = field.help;
    }
    // "Distance:" already says "Distance".
    const spoken = field.spoken === field.label.replace(/:$/, '') ? '' : field.spoken;
    const { label, visible } = fieldLabel(input.id, field.label, spoken);
    visible.dataset.control = field.labelControl;
    holder.append(label, input);
    this.inputs.set(field.control, input);
    if (!field.scale) {
      return [holder];
    }
    const list = element('datalist');
    list.id = newId(`${field.control}-names`);
    for (const name of this.tool.scales) {
      const option = element('option');
      option.value = name;
      list.append(option);
    }
    input.setAttribute('list', list.id);
    holder.append(list);
    const meaning = element('p', 'note scale-meaning');
    meaning.id = newId(field.meaning);
    meaning.dataset.control = field.meaning;
    input.setAttribute('aria-describedby', meaning.id);
    this.inputs.set(field.meaning, meaning);
    return [holder, meaning];
  }

  makeGroup(control, legend, options, start, remembered) {
    const fieldset = element('fieldset', 'group');
    fieldset.dataset.control = control;
    fieldset.append(element('legend', '', legend));
    const known = options.some((option) => option.index === remembered[control]);
    const selected = known ? remembered[control] : start;
    const holder = element('div', 'options');
    for (const option of options) {
      const choice = element('div', 'option');
      const label = element('label');
      const radio = element('input');
      radio.type = 'radio';
      radio.name = control;
      radio.value = String(option.index);
      radio.checked = option.index === selected;
      label.append(radio, element('span', 'caption', option.caption));
      choice.append(label);
      holder.append(choice);
    }
    fieldset.append(holder);
    this.groups.push(control);
    this.inputs.set(control, fieldset);
    return fieldset;
  }

  makeButtons() {
    const made = [];
    for (const button of this.tool.buttons) {
      if (button.control === 'cmdSave') {
        // Saving in a browser is a download, one per format.
        made.push(...(this.tool.paper ? ['pdf', 'svg'] : ['svg']).map((format) => this.makeDownload(format)));
        continue;
      }
      const pressed = element('button', 'tool-button', button.caption);
      pressed.type = button.control === 'cmdCompute' ? 'submit' : 'button';
      pressed.name = button.control;
      pressed.dataset.control = button.control;
      pressed.title = button.tip;
      if (button.control === 'cmdPrint') {
        pressed.addEventListener('click', () => window.print());
      }
      this.inputs.set(button.control, pressed);
      made.push(pressed);
    }
    return made;
  }

  makeDownload(format) {
    const link = element('a', 'tool-button download', format === 'pdf' ? pageTexts.downloadPdf : pageTexts.downloadSvg);
    link.dataset.control = `download-${format}`;
    link.href = '#';
    link.setAttribute('role', 'button');
    link.addEventListener('click', (event) => {
      event.preventDefault();
      this.asking(() => this.download(format), this.control(this.tool.result) ?? this.meaningShown());
    });
    this.inputs.set(link.dataset.control, link);
    return link;
  }

  makeResult() {
    const shown = element('div', 'shown');
    const result = element('output', 'result');
    result.id = newId(this.tool.result);
    result.name = this.tool.result;
    result.dataset.control = this.tool.result;
    result.setAttribute('aria-label', this.tool.resultSpoken);
    result.setAttribute('role', 'status');
    shown.append(result);
    this.inputs.set(this.tool.result, result);
    return shown;
  }

  show(shown) {
    this.section.hidden = !shown;
    if (this.shown && !shown) {
      // What was in front prints no more.
      document.body.removeAttribute('data-prints-sheet');
      document.adoptedStyleSheets = document.adoptedStyleSheets.filter((sheet) => sheet !== printedSheet);
    }
    this.shown = shown;
    // What a tool that answers as the user types shows is worked out when it
    // is first shown, not at the page's start.
    if (shown && this.tool.asTyped && this.reply === null) {
      this.answer();
    }
    this.preparePrinting();
  }

  // A question to the core; one it cannot answer is said in `place`.
  asking(question, place) {
    return asking(this.section, question, () => {
      if (place) {
        place.textContent = pageTexts.coreFailed;
      }
    });
  }

  // { question, texts: { control: text }, choices: { control: index } }
  given() {
    const choices = this.choices();
    const question = choices[this.tool.questionChoice] ?? 0;
    const texts = {};
    for (const field of this.tool.fields) {
      texts[field.control] = this.control(field.control).value;
    }
    return { question, texts, choices };
  }

  choices() {
    const choices = {};
    for (const control of this.groups) {
      const checked = this.form.querySelector(`input[type="radio"][name="${control}"]:checked`);
      if (checked) {
        choices[control] = Number(checked.value);
      }
    }
    return choices;
  }

  // Only what the question reads can be typed or chosen.
  enableWhatIsRead() {
    const { question, choices } = this.given();
    const reads = this.tool.questions[question]?.reads ?? [];
    for (const field of this.tool.fields) {
      const held = !field.onlyWhileChoice || choices[field.onlyWhileChoice] === field.onlyWhileIndex;
      const off = !(reads.includes(field.control) && held);
      this.control(field.control).disabled = off;
      this.control(field.control).closest('.field').classList.toggle('disabled', off);
    }
    for (const choice of this.tool.choices) {
      this.control(choice.control).disabled = !reads.includes(choice.control);
    }
  }

  async showMeaning(field) {
    this.control(field.meaning).textContent = await this.core.call('scaleMeaning', this.control(field.control).value);
  }

  meaningShown() {
    const scale = this.tool.fields.find((field) => field.scale);
    return scale ? this.control(scale.meaning) : null;
  }

  // What was answered no longer holds once the form changes.
  changed() {
    if (this.tool.asTyped) {
      this.answer();
    } else if (this.tool.result) {
      this.control(this.tool.result).textContent = '';
    }
  }

  answer() {
    this.asking(async () => {
      const result = this.control(this.tool.result);
      if (result) {
        result.textContent = '';
      }
      const reply = await this.core.call('answer', this.tool.name, this.given());
      this.reply = reply;
      this.showFigure(reply.figure);
      if (result) {
        // Emptied first, so that the same answer after another Enter is heard again.
        setTimeout(() => {
          result.textContent = reply.problem || reply.lines.join('\n');
        }, 50);
      }
    }, this.control(this.tool.result) ?? this.meaningShown());
  }

  showFigure(figure) {
    if (!this.figure) {
      return;
    }
    this.figure.replaceChildren();
    this.control('cmdPrint')?.toggleAttribute('disabled', !figure);
    for (const format of ['pdf', 'svg']) {
      this.control(`download-${format}`)?.setAttribute('aria-disabled', String(!figure));
    }
    if (figure) {
      const svg = new DOMParser().parseFromString(figure.svg, 'image/svg+xml').documentElement;
      svg.setAttribute('role', 'img');
      svg.setAttribute('aria-label', figure.title);
      this.figure.append(document.importNode(svg, true));
    }
    this.preparePrinting();
  }

  // The figure's file, made now, handed to the browser as a download.
  async download(format) {
    const figure = this.reply?.figure;
    if (!figure) {
      return;
    }
    const bytes = format === 'pdf' ? await this.core.call('figurePdf', this.tool.name, this.given()) : figure.svg;
    const scale = this.meaningShown() ? this.control(this.tool.fields.find((field) => field.scale).control).value : '';
    const name = [this.tool.fileName, scale.trim().replace(/[^A-Za-z0-9.]+/g, '-')].filter(Boolean).join('-');
    const url = URL.createObjectURL(new Blob([bytes], { type: format === 'pdf' ? 'application/pdf' : 'image/svg+xml' }));
    const link = element('a');
    link.href = url;
    link.download = `${name}.${format}`;
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }

  // A figure drawn on paper prints alone at its true size, on paper of its
  // size with no margin, while its tool is shown.
  preparePrinting() {
    if (!this.shown) {
      return;
    }
    const figure = this.reply?.figure;
    const printing = this.tool.paper && Boolean(figure);
    document.body.toggleAttribute('data-prints-sheet', printing);
    const others = document.adoptedStyleSheets.filter((sheet) => sheet !== printedSheet);
    if (printing) {
      printedSheet.replaceSync(`@page { size: ${figure.width}mm ${figure.height}mm; margin: 0; }`);
      this.figure.style.setProperty('--sheet-width', `${figure.width}mm`);
      this.figure.style.setProperty('--sheet-height', `${figure.height}mm`);
    }
    document.adoptedStyleSheets = printing ? [...others, printedSheet] : others;
  }
}
