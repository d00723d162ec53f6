import { useEffect, useId, useRef, useState } from "react";
import {
  CheckOption,
  FieldGroup,
  PrimaryButton,
  SecondaryButton,
  Select,
  SliderField,
  ToolSection,
} from "../../../frame/widgets";
import { classNames } from "../../../frame/classNames";
import { CapabilityNotice } from "../capture/CapabilityNotice";
import { captureEnvironment } from "../capture/capabilities";
import "../media.css";
import {
  BEAT_COUNTS,
  clampTempo,
  DEFAULT_SETTINGS,
  MAX_TEMPO,
  MetronomeSchedule,
  MIN_TEMPO,
  playClick,
  steppedTempo,
  TEMPO_PRESETS,
  TEMPO_STEPS,
  tempoName,
  type ClickParameters,
  type MetronomeSettings,
} from "./metronome";

const BEAT_OPTIONS = BEAT_COUNTS.map((count) => ({ value: count, label: `${count}/4` }));

export const NO_SOUND = "Sound is not available in this window; the beat indicator still works.";

/**
 * The one audio context of the page visit, made at the first click (inside the Start press) and closed
 * when the page is left. Where the window cannot make sound, `onSilent` is told and the beats go on.
 */
function useClickSound(onSilent: () => void) {
  const context = useRef<AudioContext | undefined>(undefined);
  const failed = useRef(false);
  useEffect(
    () => () => {
      void context.current?.close();
      context.current = undefined;
    },
    [],
  );
  return (parameters: ClickParameters) => {
    if (failed.current || typeof AudioContext !== "function") return;
    try {
      context.current ??= new AudioContext();
      // A context made outside a user's gesture starts suspended.
      if (context.current.state === "suspended") void context.current.resume();
      playClick(context.current, parameters);
    } catch (error) {
      console.warn("The metronome cannot make sound here:", error);
      failed.current = true;
      onSilent();
    }
  };
}

export default function Metronome() {
  const [settings, setSettings] = useState<MetronomeSettings>(DEFAULT_SETTINGS);
  const [playing, setPlaying] = useState(false);
  const [beat, setBeat] = useState(0);
  const [silent, setSilent] = useState(false);
  const sliderId = useId();
  const click = useClickSound(() => setSilent(true));
  const current = useRef(settings);
  current.current = settings;
  const clickRef = useRef(click);
  clickRef.current = click;
  const schedule = useRef<MetronomeSchedule | undefined>(undefined);
  schedule.current ??= new MetronomeSchedule({
    settings: () => current.current,
    click: (parameters) => clickRef.current(parameters),
    showBeat: setBeat,
  });

  useEffect(() => {
    setSilent(!captureEnvironment().audioContext);
    return () => schedule.current?.stop();
  }, []);

  // A new tempo, measure or accent starts the measure again; a new volume is heard at the next click.
  const playingRef = useRef(playing);
  playingRef.current = playing;
  useEffect(() => {
    if (playingRef.current) schedule.current?.restart();
  }, [settings.tempo, settings.beatsPerMeasure, settings.accentFirstBeat]);

  const update = (change: Partial<MetronomeSettings>) => setSettings((previous) => ({ ...previous, ...change }));
  const setTempo = (tempo: number) => update({ tempo: clampTempo(tempo) });

  const toggle = () => {
    if (playing) {
      schedule.current?.stop();
      setPlaying(false);
    } else {
      setPlaying(true);
      schedule.current?.start();
    }
  };

  return (
    <div className="tool-stack">
      {silent && <CapabilityNotice>{NO_SOUND}</CapabilityNotice>}
      <div className="metronome-display">
        <div className="metronome-tempo">{settings.tempo}</div>
        <p className="metronome-tempo-name">{`BPM — ${tempoName(settings.tempo)}`}</p>
      </div>
      <div className={classNames("metronome-beats", playing && "playing")} aria-label="Beats">
        {Array.from({ length: settings.beatsPerMeasure }, (_, index) => (
          <span key={index} className={classNames("metronome-beat", playing && index === beat && "current")}>
            {index + 1}
          </span>
        ))}
      </div>
      <div className="metronome-slider">
        <input
          id={sliderId}
          type="range"
          min={MIN_TEMPO}
          max={MAX_TEMPO}
          step={1}
          value={settings.tempo}
          aria-label="Tempo"
          onChange={(event) => setTempo(Number(event.target.value))}
        />
        <div className="metronome-slider-ends">
          <span>{MIN_TEMPO}</span>
          <span>{MAX_TEMPO}</span>
        </div>
      </div>
      <div className="metronome-buttons">
        {TEMPO_PRESETS.map((preset) => (
          <SecondaryButton
            key={preset}
            className={classNames(preset === settings.tempo && "selected")}
            aria-pressed={preset === settings.tempo}
            onClick={() => setTempo(preset)}
          >
            {preset}
          </SecondaryButton>
        ))}
      </div>
      <div className="metronome-buttons">
        {TEMPO_STEPS.map((step) => (
          <SecondaryButton
            key={step.caption}
            onClick={() => update({ tempo: steppedTempo(settings.tempo, step.delta) })}
          >
            {step.caption}
          </SecondaryButton>
        ))}
      </div>
      <ToolSection label="Settings">
        <FieldGroup label="Beats per Measure">
          <Select
            value={settings.beatsPerMeasure}
            options={BEAT_OPTIONS}
            onValueChange={(beatsPerMeasure) => update({ beatsPerMeasure })}
          />
        </FieldGroup>
        <SliderField
          label={`Volume: ${settings.volume}%`}
          value={settings.volume}
          min={0}
          max={100}
          onValueChange={(volume) => update({ volume })}
        />
        <CheckOption
          checked={settings.accentFirstBeat}
          onCheckedChange={(accentFirstBeat) => update({ accentFirstBeat })}
        >
          {" Accent first beat"}
        </CheckOption>
      </ToolSection>
      {playing ? (
        <SecondaryButton small={false} className="btn-block metronome-start" onClick={toggle}>
          ⏹ Stop
        </SecondaryButton>
      ) : (
        <PrimaryButton className="metronome-start" onClick={toggle}>
          ▶ Start
        </PrimaryButton>
      )}
    </div>
  );
}
