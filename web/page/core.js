// The WebAssembly core behind every converter, kept alive for the page. A call
// that throws or traps fails alone: the caller shows why in its own section,
// and the core it ran in, whose memory may be half-written, is dropped for a
// fresh one, made when the next call needs it.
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
  }

  live() {
    this.made ??= this.createCore().catch((error) => {
      this.made = null;
      throw error;
    });
    return this.made;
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
