import { ToolForm } from './tool_form.js';

// Scale speed in the browser: the window's form, answered by the core's
// speed(). A question enables only the values it reads; the scale's meaning
// follows what is typed; Enter or Compute shows the answer.
export class SpeedTool extends ToolForm {
  constructor(core, tool, choices, onChoices) {
    super(tool, choices, onChoices);
    this.core = core;
    this.questions = tool.questions;
    this.scale = this.ofKind('scale');
    this.meaning = this.ofKind('note');
    this.result = this.ofKind('result');
    // The first button submits, so that Enter in any box computes.
    this.ofKind('button').type = 'submit';

    this.form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.asking(() => this.answer(), this.result);
    });
    this.form.addEventListener('input', (event) => {
      if (event.target === this.scale) {
        this.asking(() => this.showMeaning(), this.meaning);
      }
      this.result.textContent = '';
    });
    this.form.addEventListener('change', (event) => {
      if (event.target.type === 'radio') {
        this.enableWhatIsRead();
        this.result.textContent = '';
      }
    });
    this.enableWhatIsRead();
    this.asking(() => this.showMeaning(), this.meaning);
  }

  enableWhatIsRead() {
    const reads = this.questions.reads[this.choices()[this.questions.array] ?? 0];
    for (const control of new Set(this.questions.reads.flat())) {
      const off = !reads.includes(control);
      const input = this.control(control);
      input.disabled = off;
      input.closest('.field')?.classList.toggle('disabled', off);
    }
  }

  async showMeaning() {
    this.meaning.textContent = (await this.core.json('scaleMeaning', this.scale.value)).meaning;
  }

  async answer() {
    this.result.textContent = '';
    const { answer } = await this.core.json('speed', JSON.stringify(this.choices()), JSON.stringify(this.texts()));
    // Emptied first, so that the same answer after another Compute is heard again.
    setTimeout(() => {
      this.result.textContent = answer;
    }, 50);
  }
}
