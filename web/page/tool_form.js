import { element, fieldLabel, formSection, newId, textBox } from './form_parts.js';
import { pageTexts } from './page_texts.js';

// A modeller's tool as a form, made from the core's description of its
// window: groups of options, boxes, the scale box with the named scales to
// pick from, notes, buttons, the result and the place of the sheet, in the
// window's order. What the tool does with them is up to its own view, which
// extends this.
export class ToolForm {
  // tool: one entry of the core's tools(); choices: { array: index } to
  // start with; onChoices(choices) hears every change of choice.
  constructor(tool, choices, onChoices) {
    this.caption = tool.caption;
    this.controls = tool.controls;
    this.inputs = new Map();  // control -> box, scale box, button, result or note
    this.groups = [];

    ({ section: this.section, form: this.form } =
      formSection(`converter tool tool-${tool.tool}`, tool.caption, 'converter-form tool-form'));
    const entries = element('div', 'entries');
    const groups = element('div', 'groups');
    const actions = element('div', 'outcome');
    this.form.append(entries, groups, actions);

    for (const control of tool.controls) {
      switch (control.kind) {
        case 'group':
          groups.append(this.makeGroup(control, choices[control.array]));
          break;
        case 'box':
          entries.append(this.makeField(control, textBox(control.control)));
          break;
        case 'scale': {
          const { input, list } = this.makeScaleBox(control);
          entries.append(this.makeField(control, input, list));
          break;
        }
        case 'note':
          entries.append(this.makeNote(control));
          break;
        case 'button':
          actions.append(this.makeButton(control));
          break;
        case 'result':
          actions.append(this.makeResult(control));
          break;
        case 'sheet':
          this.section.append(this.makeSheet(control));
          break;
        default:
          break;
      }
    }
    // What the typed scale is, read with its box.
    const [scale, meaning] = [this.ofKind('scale'), this.ofKind('note')];
    if (scale && meaning) {
      scale.setAttribute('aria-describedby', meaning.id);
    }
    this.form.addEventListener('change', (event) => {
      if (event.target.type === 'radio') {
        onChoices(this.choices());
      }
    });
  }

  show(shown) {
    this.section.hidden = !shown;
  }

  // Runs a question to the core; one it cannot answer is said in `place`, and
  // the rest of the page works on.
  async asking(question, place) {
    try {
      await question();
    } catch (error) {
      if (error?.name !== 'CoreFailure') {
        throw error;
      }
      place.textContent = pageTexts.coreFailed;
    }
  }

  control(name) {
    return this.inputs.get(name);
  }

  // The element of the first control of a kind ("scale", "note", ...).
  ofKind(kind) {
    return this.control(this.controls.find((control) => control.kind === kind)?.control);
  }

  makeField(control, input, ...more) {
    const field = element('div', 'field');
    field.dataset.field = control.control;
    // "Distance:" already says "Distance".
    const spoken = control.spoken === control.label.replace(/:$/, '') ? '' : control.spoken;
    const { label } = fieldLabel(input.id, control.label, spoken);
    field.append(label, input, ...more);
    this.inputs.set(control.control, input);
    return field;
  }

  // A box that offers the named scales and takes a ratio typed as 1:R.
  makeScaleBox(control) {
    const input = textBox(control.control);
    const list = element('datalist');
    list.id = newId(`${control.control}-names`);
    for (const name of control.choices) {
      const option = element('option');
      option.value = name;
      list.append(option);
    }
    input.setAttribute('list', list.id);
    input.value = control.first;
    return { input, list };
  }

  makeNote(control) {
    const note = element('p', 'note scale-meaning', control.text);
    note.id = newId(control.control);
    note.dataset.control = control.control;
    this.inputs.set(control.control, note);
    return note;
  }

  makeGroup(group, remembered) {
    const fieldset = element('fieldset', 'group');
    fieldset.dataset.control = group.array;
    fieldset.append(element('legend', '', group.legend));
    const known = group.options.some((option) => option.index === remembered);
    const selected = known ? remembered : group.selected;
    const options = element('div', 'options');
    for (const option of group.options) {
      const holder = element('div', 'option');
      const label = element('label');
      const radio = element('input');
      radio.type = 'radio';
      radio.name = group.array;
      radio.value = String(option.index);
      radio.checked = option.index === selected;
      label.append(radio, element('span', 'caption', option.caption));
      holder.append(label);
      options.append(holder);
    }
    fieldset.append(options);
    this.groups.push(group.array);
    this.inputs.set(group.array, fieldset);
    return fieldset;
  }

  makeButton(control) {
    const button = element('button', 'tool-button', control.caption);
    button.type = 'button';
    button.name = control.control;
    button.dataset.control = control.control;
    button.title = control.tip;
    this.inputs.set(control.control, button);
    return button;
  }

  makeResult(control) {
    const shown = element('div', 'shown');
    const result = element('output', 'result');
    result.id = newId(control.control);
    result.name = control.control;
    result.dataset.control = control.control;
    result.setAttribute('aria-label', control.spoken);
    result.setAttribute('role', 'status');
    shown.append(result);
    this.inputs.set(control.control, result);
    return shown;
  }

  makeSheet(control) {
    const figure = element('figure', 'sheet');
    figure.dataset.control = control.control;
    this.inputs.set(control.control, figure);
    return figure;
  }

  // { array: index } of every group.
  choices() {
    const choices = {};
    for (const array of this.groups) {
      const checked = this.form.querySelector(`input[type="radio"][name="${array}"]:checked`);
      if (checked) {
        choices[array] = Number(checked.value);
      }
    }
    return choices;
  }

  // { control: text } of every box and the scale box.
  texts() {
    const texts = {};
    for (const [control, input] of this.inputs) {
      if (input instanceof HTMLInputElement) {
        texts[control] = input.value;
      }
    }
    return texts;
  }
}
