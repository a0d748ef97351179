// The parts the converters' and the tools' forms are made of.

let uniqueNumber = 0;
export function newId(name) {
  uniqueNumber += 1;
  return `${name}-${uniqueNumber}`;
}

// Runs a question to the core with `section` marked busy until every question
// it asked has its answer. One the core cannot answer calls failed(), and the
// rest of the page works on.
const questionsOpen = new WeakMap();
export async function asking(section, question, failed) {
  questionsOpen.set(section, (questionsOpen.get(section) ?? 0) + 1);
  section.setAttribute('aria-busy', 'true');
  try {
    await question();
  } catch (error) {
    if (error?.name !== 'CoreFailure') {
      throw error;
    }
    failed();
  } finally {
    const open = questionsOpen.get(section) - 1;
    questionsOpen.set(section, open);
    if (open === 0) {
      section.removeAttribute('aria-busy');
    }
  }
}

// Names a box or list by the window's control it stands for.
export function named(input, control) {
  input.id = newId(control);
  input.name = control;
  input.dataset.control = control;
  return input;
}

export function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) {
    made.className = className;
  }
  if (text !== undefined) {
    made.textContent = text;
  }
  return made;
}

// A label whose visible text is the window's caption and whose spoken text
// adds the name a screen reader gives the window's box, when that says more.
export function fieldLabel(forId, caption, spoken) {
  const label = element('label', 'field-label');
  label.htmlFor = forId;
  const visible = element('span', 'caption', caption.trim());
  label.append(visible);
  if (spoken && spoken !== caption.trim()) {
    label.append(element('span', 'visually-hidden', ` (${spoken})`));
  }
  return { label, visible };
}

// A box to type in. Text, since values such as "5 1/2" need the space and
// the "/" that a number keypad lacks.
export function textBox(control) {
  const input = named(element('input', 'box'), control);
  input.type = 'text';
  input.spellcheck = false;
  input.autocapitalize = 'off';
  input.setAttribute('autocorrect', 'off');
  return input;
}

// The section of a converter or a tool, hidden until it is chosen: its
// heading, which names it, and its form.
export function formSection(sectionClass, caption, formClass) {
  const section = element('section', sectionClass);
  section.hidden = true;
  const heading = element('h2', 'converter-heading', caption);
  heading.id = newId('heading');
  section.setAttribute('aria-labelledby', heading.id);
  const form = element('form', formClass);
  form.noValidate = true;
  form.autocomplete = 'off';
  section.append(heading, form);
  return { section, form };
}
