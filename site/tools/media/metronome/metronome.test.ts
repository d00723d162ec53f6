import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  clampTempo,
  clickParameters,
  DEFAULT_SETTINGS,
  MetronomeSchedule,
  playClick,
  steppedTempo,
  tempoName,
  tickIntervalMs,
  type ClickContext,
  type MetronomeSettings,
} from "./metronome";

describe("tempo", () => {
  it.each([
    [20, "Largo"],
    [59, "Largo"],
    [60, "Adagio"],
    [79, "Adagio"],
    [80, "Andante"],
    [100, "Moderato"],
    [119, "Moderato"],
    [120, "Allegro"],
    [139, "Allegro"],
    [140, "Vivace"],
    [169, "Vivace"],
    [170, "Presto"],
    [300, "Presto"],
  ])("%i BPM is %s", (tempo, name) => expect(tempoName(tempo)).toBe(name));

  it.each([
    [22, -5, 20],
    [298, 5, 300],
    [120, 1, 121],
    [20, -1, 20],
    [300, 1, 300],
    [100, -5, 95],
  ])("step from %i by %i gives %i", (tempo, delta, kept) => expect(steppedTempo(tempo, delta)).toBe(kept));

  it("keeps a slider or preset tempo a whole number within 20..300", () => {
    expect([0, 19.6, 120.4, 301].map(clampTempo)).toEqual([20, 20, 120, 300]);
  });

  it.each([
    [120, 500],
    [300, 200],
    [60, 1000],
    [20, 3000],
  ])("at %i BPM the ticks are %i ms apart", (tempo, interval) => expect(tickIntervalMs(tempo)).toBe(interval));
});

describe("clicks", () => {
  it.each([
    [true, 80, { frequency: 1000, gain: 0.8 }],
    [false, 80, { frequency: 800, gain: 0.48 }],
    [true, 0, { frequency: 1000, gain: 0 }],
    [false, 100, { frequency: 800, gain: 0.6 }],
  ])("accented %s at volume %i → %j", (accented, volume, parameters) => {
    const made = clickParameters(accented, volume);
    expect(made.frequency).toBe(parameters.frequency);
    expect(made.gain).toBeCloseTo(parameters.gain);
  });
});

/** An audio context stand-in that records every click's oscillator and envelope. */
function recordingContext() {
  const clicks: { frequency: number; type: string; gain: unknown[][]; start: number; stop: number }[] = [];
  const context = {
    currentTime: 3.5,
    destination: {} as AudioNode,
    createOscillator() {
      const click = { frequency: 0, type: "", gain: [] as unknown[][], start: -1, stop: -1 };
      clicks.push(click);
      return {
        set type(value: string) {
          click.type = value;
        },
        frequency: {
          set value(hertz: number) {
            click.frequency = hertz;
          },
        },
        connect: () => undefined,
        start: (time: number) => (click.start = time),
        stop: (time: number) => (click.stop = time),
      };
    },
    createGain() {
      const click = clicks.at(-1)!;
      return {
        gain: {
          setValueAtTime: (value: number, time: number) => click.gain.push(["set", value, time]),
          exponentialRampToValueAtTime: (value: number, time: number) => click.gain.push(["ramp", value, time]),
        },
        connect: () => undefined,
      };
    },
  };
  return { context: context as unknown as ClickContext, clicks };
}

describe("playClick", () => {
  it("sounds a 0.08 s sine at the current audio time, fading to 0.001", () => {
    const { context, clicks } = recordingContext();
    playClick(context, { frequency: 1000, gain: 0.8 });
    expect(clicks).toEqual([
      {
        frequency: 1000,
        type: "sine",
        gain: [
          ["set", 0.8, 3.5],
          ["ramp", 0.001, 3.58],
        ],
        start: 3.5,
        stop: 3.58,
      },
    ]);
  });

  it("at volume 0 starts silent: the envelope starts at 0 (a ramp from 0 stays at 0)", () => {
    const { context, clicks } = recordingContext();
    playClick(context, clickParameters(true, 0));
    expect(clicks[0]!.gain[0]).toEqual(["set", 0, 3.5]);
  });
});

describe("MetronomeSchedule", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  function playing(initial: Partial<MetronomeSettings>) {
    let settings: MetronomeSettings = { ...DEFAULT_SETTINGS, ...initial };
    const { context, clicks } = recordingContext();
    const beats: number[] = [];
    const schedule = new MetronomeSchedule({
      settings: () => settings,
      click: (parameters) => playClick(context, parameters),
      showBeat: (beat) => beats.push(beat),
    });
    return {
      schedule,
      clicks,
      beats,
      change: (update: Partial<MetronomeSettings>) => (settings = { ...settings, ...update }),
      pitches: () => clicks.map((click) => (click.frequency === 1000 ? "high" : "low")),
    };
  }

  it("plays high, low, low, high with 3 beats and the accent on, a tick at once and then every 500 ms", () => {
    const metronome = playing({ beatsPerMeasure: 3 });
    metronome.schedule.start();
    expect(metronome.pitches()).toEqual(["high"]);
    vi.advanceTimersByTime(499);
    expect(metronome.clicks).toHaveLength(1);
    vi.advanceTimersByTime(1);
    vi.advanceTimersByTime(1000);
    expect(metronome.pitches()).toEqual(["high", "low", "low", "high"]);
    expect(metronome.beats).toEqual([0, 0, 1, 2, 0]);
    metronome.schedule.stop();
    vi.advanceTimersByTime(5000);
    expect(metronome.clicks).toHaveLength(4);
    expect(metronome.beats.at(-1)).toBe(0);
    expect(vi.getTimerCount()).toBe(0);
  });

  it("with the accent off every click is the 800 Hz one at 0.6 of the volume", () => {
    const metronome = playing({ beatsPerMeasure: 2, accentFirstBeat: false, volume: 50 });
    metronome.schedule.start();
    vi.advanceTimersByTime(1500);
    expect(metronome.clicks.map((click) => [click.frequency, click.gain[0]![1]])).toEqual(Array(4).fill([800, 0.3]));
  });

  it("restarts at beat 1 about 50 ms after a change of beats while playing", () => {
    const metronome = playing({ beatsPerMeasure: 4 });
    metronome.schedule.start();
    vi.advanceTimersByTime(1000); // beats 1, 2, 3 sounded
    metronome.change({ beatsPerMeasure: 3 });
    metronome.schedule.restart();
    expect(metronome.beats.at(-1)).toBe(0);
    vi.advanceTimersByTime(49);
    expect(metronome.clicks).toHaveLength(3);
    vi.advanceTimersByTime(1);
    expect(metronome.pitches()).toEqual(["high", "low", "low", "high"]);
    vi.advanceTimersByTime(1500);
    expect(metronome.pitches().slice(3)).toEqual(["high", "low", "low", "high"]);
  });

  it("takes a new tempo at the restart", () => {
    const metronome = playing({ tempo: 120 });
    metronome.schedule.start();
    metronome.change({ tempo: 300 });
    metronome.schedule.restart();
    vi.advanceTimersByTime(50 + 200 * 4);
    expect(metronome.clicks).toHaveLength(1 + 5);
  });

  it("hears a volume change at the next click, without a restart", () => {
    const metronome = playing({ volume: 80 });
    metronome.schedule.start();
    metronome.change({ volume: 40 });
    vi.advanceTimersByTime(500);
    expect(metronome.clicks.map((click) => click.gain[0]![1])).toEqual([0.8, 0.4 * 0.6]);
    expect(metronome.beats).toEqual([0, 0, 1]);
  });
});
