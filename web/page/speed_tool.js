import { ToolForm } from './tool_form.js';

// Scale speed in the browser: the window's form, answered by the core's
// speed(). A question enables only the values it reads; the scale's meaning
// follows what is typed; Enter or Compute shows the answer.
export class SpeedTool {
  constructor(core, tool, choices, onChoices) {
    this.core = core;
    this.form = new ToolForm(tool, choices);
    this.section = this.form.section;
    this.caption = tool.caption;
    this.questions = tool.questions;
    this.compute = tool.controls.find((control) => control.kind === 'button');
    this.result = this.form.control(tool.controls.find((control) => control.kind === 'result').control);
    this.scale = tool.controls.find((control) => control.kind === 'scale');
    this.meaning = this.form.control(tool.controls.find((control) => control.kind === 'note').control);
    this.form.control(this.scale.control).setAttribute('aria-describedby', this.meaning.id);

    const form = this.form.form;
    // The first button submits, so that Enter in any box computes.
    this.form.control(this.compute.control).type = 'submit';
    form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.answer();
    });
    form.addEventListener('input', (event) => {
      if (event.target.name === this.scale.control) {
        this.showMeaning();
      }
      this.result.textContent = '';
    });
    form.addEventListener('change', (event) => {
      if (event.target.type === 'radio') {
        this.enableWhatIsRead();
        this.result.textContent = '';
        onChoices(this.form.choices());
      }
    });
    this.enableWhatIsRead();
    this.showMeaning();
  }

  show(shown) {
    this.section.hidden = !shown;
  }

  enableWhatIsRead() {
    const question = this.form.choices()[this.questions.array] ?? 0;
    const reads = this.questions.reads[question];
    const askable = new Set(this.questions.reads.flat());
    for (const control of askable) {
      const input = this.form.control(control);
      const off = !reads.includes(control);
      input.disabled = off;
      input.closest('.field')?.classList.toggle('disabled', off);
    }
  }

  showMeaning() {
    const typed = this.form.control(this.scale.control).value;
    this.meaning.textContent = JSON.parse(this.core.scaleMeaning(typed)).meaning;
  }

  answer() {
    const { answer } = JSON.parse(
      this.core.speed(JSON.stringify(this.form.choices()), JSON.stringify(this.form.texts())),
    );
    // Emptied first, so that the same answer after another Compute is heard again.
    this.result.textContent = '';
    setTimeout(() => {
      this.result.textContent = answer;
    }, 50);
  }
}
