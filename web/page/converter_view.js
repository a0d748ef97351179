import { asking, element, fieldLabel, formSection, named, newId, textBox } from './form_parts.js';
import { pageTexts } from './page_texts.js';

// One converter of the core's catalogue as a form: its boxes and list, its
// option groups, Convert, the result with a copy button. Every caption, result
// and message comes from the core; this only lays them out and passes on what
// the user typed and chose.

export class ConverterView {
  // page: one entry of the core's pages(); choices: { array: index } to start
  // with; onChoices(choices) hears every change of choice.
  constructor(core, page, choices, onChoices) {
    this.core = core;
    this.page = page;
    this.onChoices = onChoices;
    this.captionTargets = new Map();  // the window's label -> what shows its caption here
    this.problemTargets = new Map();  // control -> { input, problem }

    ({ section: this.section, form: this.form } = formSection('converter', page.tab, 'converter-form'));
    this.form.append(this.makeEntries(), this.makeGroups(choices), this.makeNotes(), this.makeOutcome());

    this.form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.asking(() => this.convert());
    });
    this.form.addEventListener('input', (event) => this.edited(event.target));
    this.form.addEventListener('change', (event) => {
      if (event.target.type === 'radio') {
        this.choicesChanged();
      }
    });
    this.asking(() => this.followChoices());
  }

  // Keeps the element that shows the caption of the window's label `control`.
  showsCaptionOf(control, shown) {
    if (control) {
      shown.dataset.control = control;
      this.captionTargets.set(control, shown);
    }
  }

  // A question to the core; one it cannot answer is said in the result's place.
  asking(question) {
    return asking(this.section, question, () => {
      this.showOutcome('', pageTexts.coreFailed);
      this.announce(pageTexts.coreFailed);
    });
  }

  makeEntries() {
    const entries = element('div', 'entries');
    for (const box of this.page.boxes) {
      entries.append(this.makeField(box, box.entries.length > 0 ? this.makeList(box) : textBox(box.control)));
    }
    return entries;
  }

  // Each entry shown in the page's language, handed to the core as it reads it.
  makeList(list) {
    const select = named(element('select', 'list'), list.control);
    for (const [index, entry] of list.entries.entries()) {
      const option = element('option', '', list.shownEntries[index]);
      option.value = entry;
      option.selected = entry === list.selected;
      select.append(option);
    }
    return select;
  }

  // A box or list with its label above and its problem below.
  makeField(control, input) {
    const field = element('div', 'field');
    const { label, visible } = fieldLabel(input.id, control.label, control.spoken);
    this.showsCaptionOf(control.labelControl, visible);
    field.append(label, input, this.makeProblem(control.control, input));
    return field;
  }

  makeProblem(control, input) {
    const problem = element('p', 'problem');
    problem.id = newId(`${control}-problem`);
    problem.hidden = true;
    this.problemTargets.set(control, { input, problem });
    return problem;
  }

  makeGroups(choices) {
    const groups = element('div', 'groups');
    for (const group of this.page.groups) {
      groups.append(this.makeGroup(group, choices[group.array]));
    }
    return groups;
  }

  makeGroup(group, remembered) {
    const fieldset = element('fieldset', 'group');
    fieldset.dataset.control = group.array;
    const legend = element('legend', '', group.legend);
    this.showsCaptionOf(group.legendControl, legend);
    fieldset.append(legend);
    const known = group.options.some((option) => option.index === remembered);
    const selected = known ? remembered : group.selected;
    const options = element('div', group.options.some((option) => option.family) ? 'options scales' : 'options');
    let family = null;
    for (const option of group.options) {
      const made = this.makeOption(group, option, selected);
      if (!option.family) {
        family = null;
        options.append(made);
      } else {
        if (family?.dataset.family !== option.family) {
          family = element('fieldset', 'family');
          family.dataset.family = option.family;
          family.append(element('legend', '', option.family));
          options.append(family);
        }
        family.append(made);
      }
    }
    fieldset.append(options);
    return fieldset;
  }

  makeOption(group, option, selected) {
    const holder = element('div', 'option');
    const label = element('label');
    const radio = element('input');
    radio.type = 'radio';
    radio.name = group.array;
    radio.value = String(option.index);
    radio.checked = option.index === selected;
    label.append(radio, element('span', 'caption', option.caption));
    holder.append(label);
    const isCustom = group.customBox && option.index === group.options[group.options.length - 1].index;
    if (isCustom) {
      holder.classList.add('custom');
      const box = group.customBox;
      const input = textBox(box.control);
      input.setAttribute('aria-label', box.spoken || box.label);
      if (box.hint) {
        input.title = box.hint;
      }
      input.classList.add('custom-box');
      const problem = this.makeProblem(box.control, input);
      holder.append(input, problem);
    }
    return holder;
  }

  makeNotes() {
    const notes = element('div', 'notes');
    for (const note of this.page.notes) {
      const text = element('p', 'note', note.text);
      this.showsCaptionOf(note.control, text);
      notes.append(text);
    }
    return notes;
  }

  makeOutcome() {
    const outcome = element('div', 'outcome');
    const convert = element('button', 'convert', this.page.convertCaption);
    convert.type = 'submit';
    convert.name = this.page.convert;
    convert.dataset.control = this.page.convert;

    const shown = element('div', 'shown');
    this.result = element('output', 'result');
    this.result.name = this.page.result;
    this.result.dataset.control = this.page.result;
    this.result.setAttribute('aria-label', this.page.resultSpoken);
    // The live region below says it once; the box itself stays quiet.
    this.result.setAttribute('aria-live', 'off');
    this.reason = element('p', 'reason');
    this.reason.hidden = true;
    shown.append(this.result, this.reason);
    // What screen readers announce after Convert: the result, the reason for
    // none, or the problems found.
    this.announcement = element('div', 'visually-hidden');
    this.announcement.setAttribute('role', 'status');

    this.copy = element('button', 'copy', pageTexts.copy);
    this.copy.type = 'button';
    this.copy.disabled = true;
    this.copy.addEventListener('click', () => this.copyResult());

    outcome.append(convert, shown, this.copy, this.announcement);
    return outcome;
  }

  get caption() {
    return this.page.tab;
  }

  show(shown) {
    this.section.hidden = !shown;
  }

  choices() {
    const choices = {};
    for (const group of this.page.groups) {
      const checked = this.form.querySelector(`input[type="radio"][name="${group.array}"]:checked`);
      if (checked) {
        choices[group.array] = Number(checked.value);
      }
    }
    return choices;
  }

  texts() {
    const texts = {};
    for (const [control, { input }] of this.problemTargets) {
      texts[control] = input.value;
    }
    return texts;
  }

  choicesChanged() {
    this.clearOutcome();
    this.onChoices(this.choices());
    this.asking(() => this.followChoices());
  }

  // Labels, legends and notes whose captions depend on the choices, named by
  // the window's label that shows each.
  async followChoices() {
    for (const { control, text } of await this.core.call('captions', this.page.index, this.choices())) {
      this.captionTargets.get(control)?.replaceChildren(text);
    }
  }

  // A result no longer belongs to what is typed once the user changes it.
  edited(target) {
    this.clearOutcome();
    const control = target.dataset.control;
    if (control && this.problemTargets.has(control)) {
      this.showProblem(control, '');
    }
  }

  async convert() {
    const answer = await this.core.call('convert', this.page.index, this.choices(), this.texts());
    for (const control of this.problemTargets.keys()) {
      this.showProblem(control, '');
    }
    const unplaced = [];
    for (const { control, message } of answer.problems) {
      if (this.problemTargets.has(control)) {
        this.showProblem(control, message);
      } else {
        unplaced.push(message);
      }
    }
    const reason = [answer.reason, ...unplaced].filter(Boolean).join(' ');
    this.showOutcome(answer.result, reason);
    this.announce(answer.result || reason || answer.problems.map((problem) => problem.message).join(' '));
  }

  // Emptied first, so that the same words after another Convert are heard again.
  announce(words) {
    this.announcement.textContent = '';
    setTimeout(() => {
      this.announcement.textContent = words;
    }, 100);
  }

  showProblem(control, message) {
    const { input, problem } = this.problemTargets.get(control);
    problem.textContent = message;
    problem.hidden = !message;
    if (message) {
      input.setAttribute('aria-invalid', 'true');
      input.setAttribute('aria-describedby', problem.id);
    } else {
      input.removeAttribute('aria-invalid');
      input.removeAttribute('aria-describedby');
    }
  }

  showOutcome(result, reason) {
    this.result.textContent = result;
    this.reason.textContent = reason;
    this.reason.hidden = !reason;
    this.copy.disabled = !result;
    this.copy.textContent = pageTexts.copy;
  }

  clearOutcome() {
    if (this.result.textContent || !this.reason.hidden) {
      this.showOutcome('', '');
    }
  }

  async copyResult() {
    try {
      await navigator.clipboard.writeText(this.result.textContent);
      this.copy.textContent = pageTexts.copied;
    } catch {
      this.reason.textContent = pageTexts.copyFailed;
      this.reason.hidden = false;
    }
  }
}
