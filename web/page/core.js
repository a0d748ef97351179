// The WebAssembly core behind every converter, kept alive for the page. A call
// that throws or traps fails alone: the caller shows why in its own section,
// and the core it ran in, whose memory may be half-written, is dropped for a
// fresh one, made when the next call needs it, in the language the page speaks.
export class CoreFailure extends Error {
  constructor(cause) {
    super(String(cause?.message ?? cause), { cause });
    this.name = 'CoreFailure';
  }
}

export class Core {
  // createCore: the core module's default export.
  static async start(createCore) {
    const core = new Core(createCore);
    await core.live();
    return core;
  }

  constructor(createCore) {
    this.createCore = createCore;
    this.made = null;  // the promise of the core in use
    this.language = null;  // the code of the language it speaks; null: the core's own
  }

  live() {
    this.made ??= this.createCore().then((core) => {
      if (this.language !== null) {
        core.useLanguage(this.language);
      }
      return core;
    }).catch((error) => {
      this.made = null;
      throw error;
    });
    return this.made;
  }

  // Speaks the language of the code from here on; the code of the one the
  // core speaks then (English for a code it does not know).
  async speak(code) {
    await this.call('useLanguage', code);
    this.language = await this.call('currentLanguage');
    return this.language;
  }

  // The core's answer to name(...args); a CoreFailure when it cannot give one.
  async call(name, ...args) {
    const made = this.live();
    let core;
    try {
      core = await made;
    } catch (error) {
      throw new CoreFailure(error);
    }
    try {
      return core[name](...args);
    } catch (error) {
      if (this.made === made) {
        this.made = null;
      }
      throw new CoreFailure(error);
    }
  }
}
