export const MIN_TEMPO = 20;
export const MAX_TEMPO = 300;
export const TEMPO_PRESETS = [60, 80, 100, 120, 140, 160, 180, 200] as const;
export const TEMPO_STEPS = [
  { caption: "-5", delta: -5 },
  { caption: "-1", delta: -1 },
  { caption: "+1", delta: 1 },
  { caption: "+5", delta: 5 },
] as const;
export const BEAT_COUNTS = [2, 3, 4, 5, 6, 7, 8] as const;

export interface MetronomeSettings {
  readonly tempo: number;
  readonly beatsPerMeasure: number;
  readonly accentFirstBeat: boolean;
  /** 0 to 100. */
  readonly volume: number;
}

export const DEFAULT_SETTINGS: MetronomeSettings = {
  tempo: 120,
  beatsPerMeasure: 4,
  accentFirstBeat: true,
  volume: 80,
};

const TEMPO_NAMES: readonly (readonly [below: number, name: string])[] = [
  [60, "Largo"],
  [80, "Adagio"],
  [100, "Andante"],
  [120, "Moderato"],
  [140, "Allegro"],
  [170, "Vivace"],
];

/** The Italian name of the tempo range: "Largo" below 60 up to "Presto" from 170. */
export function tempoName(tempo: number): string {
  return TEMPO_NAMES.find(([below]) => tempo < below)?.[1] ?? "Presto";
}

/** A tempo kept within 20..300 as a whole number. */
export function clampTempo(tempo: number): number {
  return Math.min(MAX_TEMPO, Math.max(MIN_TEMPO, Math.round(tempo)));
}

/** The tempo after a step button: "-5" at 22 gives 20, "+5" at 298 gives 300. */
export function steppedTempo(tempo: number, delta: number): number {
  return clampTempo(tempo + delta);
}

/** The time between two beats. */
export function tickIntervalMs(tempo: number): number {
  return (60 / tempo) * 1000;
}

/** Length of a click, and of its fade. */
export const CLICK_SECONDS = 0.08;
/** Where the fade ends: an exponential ramp cannot reach 0. */
export const FADE_FLOOR = 0.001;

export interface ClickParameters {
  readonly frequency: number;
  readonly gain: number;
}

/** The accented click is 1000 Hz at the full volume; the others 800 Hz at 0.6 of it. */
export function clickParameters(accented: boolean, volume: number): ClickParameters {
  return accented ? { frequency: 1000, gain: volume / 100 } : { frequency: 800, gain: (volume / 100) * 0.6 };
}

/** What a click needs of an audio context (the browser's own, or a recording stand-in in tests). */
export interface ClickContext {
  readonly currentTime: number;
  readonly destination: AudioNode;
  createOscillator(): Pick<OscillatorNode, "type" | "frequency" | "connect" | "start" | "stop">;
  createGain(): Pick<GainNode, "gain" | "connect">;
}

/** A short sine click through its own gain envelope, starting now and fading out over 0.08 s. */
export function playClick(context: ClickContext, { frequency, gain }: ClickParameters): void {
  const oscillator = context.createOscillator();
  const envelope = context.createGain();
  oscillator.type = "sine";
  oscillator.frequency.value = frequency;
  oscillator.connect(envelope as unknown as AudioNode);
  envelope.connect(context.destination);
  const now = context.currentTime;
  envelope.gain.setValueAtTime(gain, now);
  envelope.gain.exponentialRampToValueAtTime(FADE_FLOOR, now + CLICK_SECONDS);
  oscillator.start(now);
  oscillator.stop(now + CLICK_SECONDS);
}

/** A change of tempo, beats or accent while playing starts the measure again after this pause. */
export const RESTART_DELAY_MS = 50;

export interface ScheduleHooks {
  /** The settings as they are now: read at every tick, so a volume change is heard at the next click. */
  readonly settings: () => MetronomeSettings;
  readonly click: (parameters: ClickParameters) => void;
  /** The beat now sounding (0-based); 0 again when stopped. */
  readonly showBeat: (beat: number) => void;
}

/** The beat timer: a tick at once, then one every 60 / tempo seconds, counting beats round the measure. */
export class MetronomeSchedule {
  private timer: ReturnType<typeof setInterval> | undefined;
  private restartTimer: ReturnType<typeof setTimeout> | undefined;
  private nextBeat = 0;

  constructor(private readonly hooks: ScheduleHooks) {}

  start(): void {
    this.cancelTimers();
    this.nextBeat = 0;
    this.hooks.showBeat(0);
    this.tick();
    this.timer = setInterval(() => this.tick(), tickIntervalMs(this.hooks.settings().tempo));
  }

  stop(): void {
    this.cancelTimers();
    this.nextBeat = 0;
    this.hooks.showBeat(0);
  }

  /** Stops, then starts again from beat 1 with the settings of that moment. */
  restart(): void {
    this.stop();
    this.restartTimer = setTimeout(() => this.start(), RESTART_DELAY_MS);
  }

  private tick(): void {
    const settings = this.hooks.settings();
    const beat = this.nextBeat % settings.beatsPerMeasure;
    this.hooks.click(clickParameters(settings.accentFirstBeat && beat === 0, settings.volume));
    this.hooks.showBeat(beat);
    this.nextBeat = (beat + 1) % settings.beatsPerMeasure;
  }

  private cancelTimers(): void {
    clearInterval(this.timer);
    clearTimeout(this.restartTimer);
    this.timer = undefined;
    this.restartTimer = undefined;
  }
}
