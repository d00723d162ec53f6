// Screen Recorder, Audio Recorder, Webcam Test, Video to GIF and the Metronome. In Chromium the
// recorders run with its fake camera and microphone, and the screen is a painted canvas's stream put in
// place of display capture; in the shell (no capture devices under X, no recorder back end) each page
// must say what is missing and keep working. Recordings and GIFs are read back from their bytes.

import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { pageFiles, pngSize } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";
import { sleep } from "./harness/webdriver";

const chromium = currentEngine() === "chromium";

/** The number of images and the logical screen width of a GIF, read from its blocks. */
function gifFacts(bytes: Buffer): { frames: number; width: number; height: number } {
  expect(bytes.toString("latin1", 0, 6)).toMatch(/^GIF8[79]a$/);
  const width = bytes.readUInt16LE(6);
  const height = bytes.readUInt16LE(8);
  const tableSize = (flags: number) => (flags & 0x80 ? 3 * 2 ** ((flags & 0x07) + 1) : 0);
  let offset = 13 + tableSize(bytes[10]!);
  const skipSubBlocks = () => {
    while (bytes[offset] !== 0) offset += bytes[offset]! + 1;
    offset += 1;
  };
  let frames = 0;
  for (;;) {
    const block = bytes[offset];
    if (block === 0x3b) break;
    if (block === 0x21) {
      offset += 2;
      skipSubBlocks();
    } else if (block === 0x2c) {
      frames += 1;
      offset += 10 + tableSize(bytes[offset + 9]!) + 1;
      skipSubBlocks();
    } else {
      throw new Error(`unexpected GIF block ${block} at ${offset}`);
    }
  }
  return { frames, width, height };
}

interface Probe {
  format: { format_name: string; duration?: string };
  streams: { codec_name: string; codec_type: string; width?: number; height?: number }[];
}

describe(`media devices (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const session = () => tests.browser.session;
  const files = pageFiles(tests);
  let folder = "";

  beforeAll(() => {
    folder = mkdtempSync(path.join(tmpdir(), "pocketbench-media-"));
  });
  afterAll(() => rmSync(folder, { recursive: true, force: true }));

  const probe = (bytes: Buffer, name: string): Probe => {
    const file = path.join(folder, name);
    writeFileSync(file, bytes);
    return JSON.parse(
      execFileSync(
        "ffprobe",
        [
          "-v",
          "error",
          "-show_entries",
          "format=format_name,duration:stream=codec_name,codec_type,width,height",
          "-of",
          "json",
          file,
        ],
        {
          encoding: "utf8",
        },
      ),
    ) as Probe;
  };

  const buttonState = (caption: string) =>
    form.execute<"missing" | "enabled" | "disabled">(
      `const button = [...document.querySelectorAll('.tool-workspace button')].find((candidate) => candidate.textContent.trim() === arguments[0]);
       return button === undefined ? 'missing' : button.disabled ? 'disabled' : 'enabled';`,
      caption,
    );
  const notice = () => form.textOf(".capture-notice");
  const errorLine = () => form.textOf(".tool-error");
  const waitFor = (predicate: string, what: string, timeout?: number) =>
    session().waitFor(predicate, { what, timeout });
  /** Page errors reported since the last check must be exactly the console lines the page writes on purpose. */
  const expectLoggedFailure = async (prefix: string) => {
    const errors = await tests.browser.takePageErrors();
    expect(errors.length).toBeGreaterThan(0);
    expect(errors.every((line) => line.includes(prefix))).toBe(true);
  };
  /** Leaves the page by a link inside the site, so the page's scripts see it unmount. */
  const leaveFor = async (route: string) => {
    await session().click(await session().find(`a[href="${route}"]`));
    await waitFor(
      `return location.pathname === ${JSON.stringify(route)} && !document.querySelector('.tool-workspace[aria-busy="true"]');`,
      route,
    );
  };
  // Closing an audio context takes a moment: the states once they have settled.
  const closedContexts = (expected: string[]) =>
    settled(() => form.execute<string[]>("return window.__contexts.map((context) => context.state);"), expected);
  // Keeps every audio context the page makes, to see them closed.
  const watchAudioContexts = () =>
    form.execute(
      `const Original = window.AudioContext;
       window.__contexts = [];
       window.AudioContext = class extends Original { constructor(...args) { super(...args); window.__contexts.push(this); } };`,
    );

  it("Screen Recorder: records the screen stand-in to WebM, stops when the share ends, and says why a start fails", async () => {
    await files.openTool("/videos/screen-recorder");
    expect(await form.sectionLabels()).toEqual(["Options"]);
    expect(await form.textOf(".check-option")).toBe(" Include audio");
    if (!chromium) {
      // The shell's recorder records no type at all: the page says so and offers no start.
      expect(await notice()).toBe("⚠️ WebM video recording is not available in this window.");
      expect(await buttonState("🔴 Start Recording")).toBe("disabled");
      return;
    }
    expect(await notice()).toBeNull();
    await form.execute(
      `const canvas = document.createElement('canvas');
       canvas.width = 320; canvas.height = 240;
       const context = canvas.getContext('2d');
       let hue = 0;
       window.__painting = setInterval(() => { hue = (hue + 25) % 360; context.fillStyle = 'hsl(' + hue + ', 80%, 50%)'; context.fillRect(0, 0, 320, 240); }, 50);
       window.__granted = [];
       navigator.mediaDevices.getDisplayMedia = async (constraints) => {
         window.__asked = constraints;
         const stream = canvas.captureStream(15);
         window.__granted.push(stream);
         return stream;
       };`,
    );
    await form.press("🔴 Start Recording");
    await waitFor(
      "return document.querySelector('.tool-workspace .capture-time')?.textContent === '00:02';",
      "two seconds",
      5_000,
    );
    expect(await form.textOf(".capture-caption")).toBe("Recording in progress...");
    expect(await form.execute("return document.querySelector('.tool-workspace .check-option input').disabled;")).toBe(
      true,
    );
    expect(await form.execute("return window.__asked;")).toEqual({ video: true, audio: false });
    await form.press("⏹ Stop Recording");
    await waitFor("return document.querySelector('.tool-workspace video.capture-player') !== null;", "the recording");
    expect(await form.sectionLabels()).toEqual(["Options", "Recording"]);
    expect(await form.execute("return window.__granted[0].getTracks().map((track) => track.readyState);")).toEqual([
      "ended",
    ]);
    const shownType = await session().executeAsync<string>(
      "const done = arguments[0]; fetch(document.querySelector('.tool-workspace video.capture-player').src).then((response) => response.blob()).then((blob) => done(blob.type));",
    );
    expect(shownType).toBe("video/webm");
    const saved = await files.saveBy("Download WebM");
    expect(saved.name).toMatch(/^recording-\d{13}\.webm$/);
    expect(Math.abs(Number(saved.name.slice(10, 23)) - Date.now())).toBeLessThan(60_000);
    expect(saved.bytes.length).toBeGreaterThan(0);
    expect(saved.bytes.subarray(0, 4).toString("hex")).toBe("1a45dfa3");
    const video = probe(saved.bytes, "screen.webm");
    expect(video.format.format_name).toContain("webm");
    expect(video.streams[0]).toMatchObject({ codec_type: "video", codec_name: "vp9", width: 320, height: 240 });

    // Ending the share from the window's own control finishes the recording as Stop does.
    await form.execute("window.__firstRecording = document.querySelector('.tool-workspace video.capture-player').src;");
    await form.press("🔴 Start Recording");
    await waitFor("return document.querySelector('.tool-workspace .capture-time') !== null;", "the second recording");
    expect(await form.sectionLabels()).toEqual(["Options"]);
    await sleep(600);
    await form.execute("window.__granted[1].getVideoTracks()[0].dispatchEvent(new Event('ended'));");
    await waitFor(
      "const player = document.querySelector('.tool-workspace video.capture-player'); return player !== null && player.src !== window.__firstRecording;",
      "the recording ended by the share",
    );
    expect(
      await form.execute("return window.__granted[1].getTracks().every((track) => track.readyState === 'ended');"),
    ).toBe(true);
    expect(await buttonState("🔴 Start Recording")).toBe("enabled");

    // A refused share and a recorder that refuses the stream: said on the page, the granted capture released.
    await form.execute(
      "navigator.mediaDevices.getDisplayMedia = () => Promise.reject(new DOMException('Permission denied', 'NotAllowedError'));",
    );
    await form.press("🔴 Start Recording");
    await waitFor("return document.querySelector('.tool-workspace .tool-error') !== null;", "the refusal");
    expect(await errorLine()).toBe("❌ Screen capture was refused or cancelled.");
    expect(await form.sectionLabels()).toEqual(["Options", "Recording"]);
    await expectLoggedFailure("Screen recording failed:");
    await form.execute(
      `const canvas = document.createElement('canvas');
       canvas.getContext('2d').fillRect(0, 0, 10, 10);
       navigator.mediaDevices.getDisplayMedia = async () => { const stream = canvas.captureStream(5); window.__refused = stream; return stream; };
       window.MediaRecorder = class { constructor() { throw new DOMException('mimeType is not supported', 'NotSupportedError'); } };`,
    );
    await form.press("🔴 Start Recording");
    await waitFor(
      "return document.querySelector('.tool-workspace .tool-error')?.textContent.includes('could not start');",
      "the recorder failure",
    );
    expect(await errorLine()).toBe("❌ The recording could not start: mimeType is not supported");
    expect(await form.execute("return window.__refused.getTracks().map((track) => track.readyState);")).toEqual([
      "ended",
    ]);
    await expectLoggedFailure("Screen recording failed:");
    await form.execute("clearInterval(window.__painting);");
  });

  it("Audio Recorder: records the microphone with the visualiser, names the format it recorded, and releases it all on leaving", async () => {
    await files.openTool("/videos/audio-recorder");
    expect(await form.sectionLabels()).toEqual(["Options"]);
    expect(
      await form.execute(
        "return [...document.querySelectorAll('.tool-workspace .radio-option')].map((option) => option.textContent);",
      ),
    ).toEqual([" WebM", " OGG"]);
    if (!chromium) {
      expect(await notice()).toBe("⚠️ Audio recording is not available in this window.");
      expect(await buttonState("🎙️ Start Recording")).toBe("disabled");
      return;
    }
    await watchAudioContexts();
    await form.execute(
      `const getUserMedia = navigator.mediaDevices.getUserMedia.bind(navigator.mediaDevices);
       window.__granted = [];
       navigator.mediaDevices.getUserMedia = async (constraints) => { window.__asked = constraints; const stream = await getUserMedia(constraints); window.__granted.push(stream); return stream; };`,
    );
    const oggRecordable = await form.execute<boolean>("return MediaRecorder.isTypeSupported('audio/ogg');");
    await form.pick(" OGG");
    await form.press("🎙️ Start Recording");
    await waitFor(
      "return document.querySelector('.tool-workspace .capture-time')?.textContent === '00:01';",
      "a second",
      4_000,
    );
    expect(await form.execute("return window.__asked;")).toEqual({ audio: true });
    expect(
      await form.execute(
        "return [...document.querySelectorAll('.tool-workspace .radio-option input')].every((input) => input.disabled);",
      ),
    ).toBe(true);
    const canvas = await form.execute<{ width: number; height: number; drawn: boolean }>(
      `const canvas = document.querySelector('.tool-workspace canvas.capture-visualiser');
       const data = canvas.getContext('2d').getImageData(0, 0, 60, 120).data;
       const first = data.slice(0, 4).join();
       let drawn = false;
       for (let index = 0; index < data.length; index += 4) if (data.slice(index, index + 4).join() !== first) drawn = true;
       return { width: canvas.width, height: canvas.height, drawn };`,
    );
    expect(canvas).toEqual({ width: 600, height: 120, drawn: true });
    await form.press("⏹ Stop");
    await waitFor("return document.querySelector('.tool-workspace audio.capture-player') !== null;", "the recording");
    const extension = oggRecordable ? "ogg" : "webm";
    expect(await form.textOf(".capture-duration")).toBe("Duration: 00:01");
    expect(await form.execute("return document.querySelector('.tool-workspace canvas') === null;")).toBe(true);
    expect(await closedContexts(["closed"])).toEqual(["closed"]);
    expect(await form.execute("return window.__granted[0].getTracks().map((track) => track.readyState);")).toEqual([
      "ended",
    ]);
    const saved = await files.saveBy(`Download ${extension.toUpperCase()}`);
    expect(saved.name).toMatch(new RegExp(`^recording-\\d{13}\\.${extension}$`));
    const audio = probe(saved.bytes, `voice.${extension}`);
    expect(audio.format.format_name).toContain(oggRecordable ? "ogg" : "webm");
    expect(audio.streams.map((stream) => stream.codec_type)).toEqual(["audio"]);

    // A refused microphone is an alert; a recorder that refuses the stream releases the microphone and the context.
    await form.execute(
      `window.__alerts = [];
       window.alert = (message) => window.__alerts.push(message);
       const getUserMedia = navigator.mediaDevices.getUserMedia;
       navigator.mediaDevices.getUserMedia = () => Promise.reject(new DOMException('Permission denied', 'NotAllowedError'));
       window.__restoreMicrophone = () => { navigator.mediaDevices.getUserMedia = getUserMedia; };`,
    );
    await form.press("🎙️ Start Recording");
    await waitFor("return window.__alerts.length === 1;", "the alert");
    await expectLoggedFailure("Microphone access failed:");
    await form.execute(
      `window.__restoreMicrophone();
       window.__Recorder = window.MediaRecorder;
       window.MediaRecorder = class { constructor() { throw new DOMException('mimeType is not supported', 'NotSupportedError'); } };`,
    );
    await form.press("🎙️ Start Recording");
    await waitFor("return window.__alerts.length === 2;", "the second alert");
    await expectLoggedFailure("Microphone access failed:");
    expect(await form.execute("return window.__alerts;")).toEqual(
      Array(2).fill("Could not access microphone. Please allow microphone permission."),
    );
    expect(await form.execute("return window.__granted[1].getTracks().map((track) => track.readyState);")).toEqual([
      "ended",
    ]);
    expect(await closedContexts(["closed", "closed"])).toEqual(["closed", "closed"]);
    expect(await form.execute("return document.querySelector('.tool-workspace audio.capture-player') !== null;")).toBe(
      true,
    );
    await form.execute("window.MediaRecorder = window.__Recorder;");

    // Leaving while recording abandons the recording and frees the microphone and the audio context.
    await form.pick(" WebM");
    await form.press("🎙️ Start Recording");
    await waitFor("return document.querySelector('.tool-workspace .capture-time') !== null;", "the second recording");
    await leaveFor("/videos/webcam-test");
    expect(await form.execute("return window.__granted[2].getTracks().map((track) => track.readyState);")).toEqual([
      "ended",
    ]);
    expect(await closedContexts(["closed", "closed", "closed"])).toEqual(["closed", "closed", "closed"]);
  });

  it("Webcam Test: lists the cameras, shows the resolution, saves a snapshot of the video's size; in the shell says the camera failed", async () => {
    await files.openTool("/videos/webcam-test");
    expect(await form.sectionLabels()).toEqual(["Camera"]);
    expect(await form.textOf(".webcam-off")).toBe("📷 Camera off");
    expect(await form.textOf(".check-option")).toBe(" Mirror (flip horizontal)");
    if (!chromium) {
      // No camera under X: the start fails with the page's message, and the page stays usable.
      await form.press("📷 Start Camera");
      await waitFor("return document.querySelector('.tool-workspace .tool-error') !== null;", "the camera failure");
      expect(await errorLine()).toBe("⚠️ Could not access camera. Please allow camera permission.");
      await expectLoggedFailure("Camera access failed:");
      expect(await buttonState("📷 Start Camera")).toBe("enabled");
      expect(await form.textOf(".webcam-off")).toBe("📷 Camera off");
      return;
    }
    // A second camera whose label is hidden, listed after the real one.
    await form.execute(
      `const enumerate = navigator.mediaDevices.enumerateDevices.bind(navigator.mediaDevices);
       navigator.mediaDevices.enumerateDevices = async () => {
         const devices = await enumerate();
         const camera = devices.find((device) => device.kind === 'videoinput');
         return [...devices, { kind: 'videoinput', deviceId: 'second', label: '', groupId: camera.groupId }];
       };
       const getUserMedia = navigator.mediaDevices.getUserMedia.bind(navigator.mediaDevices);
       window.__granted = [];
       // The second camera is the fake one again under another id.
       navigator.mediaDevices.getUserMedia = async (constraints) => {
         window.__asked = constraints;
         const second = constraints.video?.deviceId?.exact === 'second';
         const stream = await getUserMedia(second ? { video: true } : constraints);
         window.__granted.push(stream);
         return stream;
       };`,
    );
    await form.press("📷 Start Camera");
    await waitFor("return document.querySelector('.tool-workspace .webcam-badge') !== null;", "the camera");
    expect(await form.textOf(".webcam-badge")).toBe("640 × 480");
    expect(await form.resultCells()).toEqual([
      { label: "Resolution", value: "640 × 480" },
      { label: "Cameras Found", value: "2" },
      { label: "Status", value: "✓ Working" },
    ]);
    const cameras = await form.optionTexts("Select Camera");
    expect(cameras).toHaveLength(2);
    expect(cameras[0]).not.toBe("");
    expect(cameras[1]).toBe("Camera 2");
    // Choosing the other camera while on restarts the camera with that one, asked for exactly.
    await form.choose("Select Camera", "Camera 2");
    await waitFor(
      "return window.__granted.length === 2 && document.querySelector('.tool-workspace .webcam-badge') !== null;",
      "the second camera",
    );
    expect(await form.execute("return window.__asked;")).toEqual({ video: { deviceId: { exact: "second" } } });
    expect(await form.execute("return window.__granted[0].getTracks().map((track) => track.readyState);")).toEqual([
      "ended",
    ]);
    expect(
      await form.execute("return document.querySelector('.tool-workspace video').classList.contains('mirrored');"),
    ).toBe(true);
    await waitFor("return document.querySelector('.tool-workspace video').videoWidth > 0;", "the picture");
    await form.press("📸 Snapshot");
    await waitFor("return document.querySelector('.tool-workspace .webcam-snapshot') !== null;", "the snapshot");
    expect(await form.sectionLabels()).toEqual(["Camera", "Camera Info", "Snapshot"]);
    const saved = await files.saveBy("Download Snapshot");
    expect(saved.name).toMatch(/^webcam-\d{13}\.png$/);
    expect(pngSize(saved.bytes)).toEqual({ width: 640, height: 480 });
    const decoded = await files.decode(saved.bytes);
    expect([decoded.width, decoded.height]).toEqual([640, 480]);

    await form.press("⏹ Stop");
    await waitFor("return document.querySelector('.tool-workspace .webcam-off') !== null;", "the camera off");
    expect(await form.execute("return window.__granted[1].getTracks().map((track) => track.readyState);")).toEqual([
      "ended",
    ]);
    expect(await form.sectionLabels()).toEqual(["Camera", "Snapshot"]);
    // Leaving with the camera on frees it.
    await form.press("📷 Start Camera");
    await waitFor(
      "return window.__granted.length === 3 && document.querySelector('.tool-workspace .webcam-badge') !== null;",
      "the camera again",
    );
    await leaveFor("/videos/metronome");
    expect(await form.execute("return window.__granted[2].getTracks().map((track) => track.readyState);")).toEqual([
      "ended",
    ]);
  });

  it("Video to GIF: 11 frames of 160 pixels from a 2-second clip, start 1, duration 3, 10 FPS", async () => {
    const clip = path.join(folder, "clip.webm");
    execFileSync("ffmpeg", [
      "-v",
      "error",
      "-y",
      "-f",
      "lavfi",
      "-i",
      "testsrc=size=320x240:rate=10",
      "-t",
      "2",
      "-c:v",
      "libvpx",
      "-b:v",
      "300k",
      clip,
    ]);
    await files.openTool("/videos/video-to-gif");
    expect(await form.sectionLabels()).toEqual(["Upload Video"]);
    expect(await form.textOf(".file-drop-title")).toBe("Choose Video");
    await files.dropBytes(readFileSync(clip), "clip.webm", "video/webm");
    await waitFor("return document.querySelector('.tool-workspace .gif-duration') !== null;", "the video's duration");
    expect(await form.textOf(".gif-duration")).toBe("Video duration: 2s");
    expect(await form.textOf(".file-drop-title")).toBe("Change Video");
    expect(await Promise.all(["Start (sec)", "Duration (sec)", "FPS", "Width (px)"].map(form.fieldValue))).toEqual([
      "0",
      "3",
      "10",
      "480",
    ]);
    await form.setField("Start (sec)", "1");
    await form.setField("Width (px)", "160");
    await form.press("🎞️ Convert to GIF");
    await waitFor("return document.querySelector('.tool-workspace img.gif-result') !== null;", "the GIF", 60_000);
    expect(await form.sectionLabels()).toEqual(["Upload Video", "GIF Settings", "Result"]);
    const saved = await files.saveBy("Download GIF");
    expect(saved.name).toMatch(/^video-\d{13}\.gif$/);
    expect(gifFacts(saved.bytes)).toEqual({ frames: 11, width: 160, height: 120 });

    // A start past the video's end has no frames to make: an alert says so and the button is ready again.
    await form.execute("window.__alerts = []; window.alert = (message) => window.__alerts.push(message);");
    await form.setField("Start (sec)", "5");
    await form.press("🎞️ Convert to GIF");
    await waitFor("return window.__alerts.length === 1;", "the alert");
    expect(await form.execute("return window.__alerts[0];")).toBe(
      "Failed to create GIF. The start time is past the end of the video.",
    );
    await expectLoggedFailure("GIF creation failed:");
    expect(await buttonState("🎞️ Convert to GIF")).toBe("enabled");
    expect(await form.sectionLabels()).toEqual(["Upload Video", "GIF Settings", "Result"]);

    // A file that is not a video says so and offers no conversion; the last GIF is cleared by the pick.
    await files.dropBytes(Buffer.from("not a video"), "notes.mp4", "video/mp4");
    await waitFor("return document.querySelector('.tool-workspace .tool-error') !== null;", "the unplayable file");
    expect(await errorLine()).toBe("❌ This file could not be played as a video.");
    expect(await buttonState("🎞️ Convert to GIF")).toBe("disabled");
    expect(await form.sectionLabels()).toEqual(["Upload Video", "GIF Settings"]);
    // The shell's error log reports the player's failed load of the file; Chromium reports nothing.
    const errors = await tests.browser.takePageErrors();
    if (chromium) expect(errors).toEqual([]);
    else expect(errors.length === 1 && /page error: error loading blob:/.test(errors[0]!)).toBe(true);
  });

  it("Metronome: tempo names and steps, the beat moving while playing, restart on a new measure, the context closed on leaving", async () => {
    await form.openTool("/videos/metronome");
    await watchAudioContexts();
    const tempo = async () => [await form.textOf(".metronome-tempo"), await form.textOf(".metronome-tempo-name")];
    expect(await tempo()).toEqual(["120", "BPM — Allegro"]);
    expect(await form.sectionLabels()).toEqual(["Settings"]);
    expect(await form.optionTexts("Beats per Measure")).toEqual(["2/4", "3/4", "4/4", "5/4", "6/4", "7/4", "8/4"]);
    expect(await form.textOf(".slider-field .form-label")).toBe("Volume: 80%");
    await form.press("-5");
    await form.press("-1");
    expect(await tempo()).toEqual(["114", "BPM — Moderato"]);
    await form.press("60");
    expect(await tempo()).toEqual(["60", "BPM — Adagio"]);
    expect(
      await form.execute("return document.querySelector('.tool-workspace .metronome-buttons .selected').textContent;"),
    ).toBe("60");
    await form.press("200");
    await form.press("+5");
    await form.press("+1");
    expect(await tempo()).toEqual(["206", "BPM — Presto"]);
    await form.choose("Beats per Measure", "3/4");
    expect(await form.execute("return document.querySelectorAll('.tool-workspace .metronome-beat').length;")).toBe(3);

    await form.press("▶ Start");
    // Record the lit beat every 20 ms for a little over two measures.
    const seen = await session().executeAsync<string[]>(
      `const done = arguments[0];
       const seen = [];
       const timer = setInterval(() => {
         const lit = document.querySelector('.tool-workspace .metronome-beat.current')?.textContent ?? '-';
         if (seen.at(-1) !== lit) seen.push(lit);
       }, 20);
       setTimeout(() => { clearInterval(timer); done(seen); }, 2000);`,
    );
    // Each change lights the next beat round the measure of 3.
    expect(seen.length).toBeGreaterThanOrEqual(4);
    expect(seen.slice(1).every((beat, index) => Number(beat) === (Number(seen[index]) % 3) + 1)).toBe(true);
    expect(await buttonState("⏹ Stop")).toBe("enabled");
    // A new measure while playing starts again at beat 1.
    await form.choose("Beats per Measure", "2/4");
    const afterChange = await session().executeAsync<string[]>(
      `const done = arguments[0];
       const seen = [];
       const timer = setInterval(() => {
         const lit = document.querySelector('.tool-workspace .metronome-beat.current')?.textContent ?? '-';
         if (seen.at(-1) !== lit) seen.push(lit);
       }, 10);
       setTimeout(() => { clearInterval(timer); done(seen); }, 1200);`,
    );
    const fromRestart = afterChange.slice(afterChange.indexOf("1"));
    expect(fromRestart.slice(0, 3)).toEqual(["1", "2", "1"]);
    expect(fromRestart).not.toContain("3");
    expect(await form.execute("return window.__contexts.length;")).toBe(1);
    await form.press("⏹ Stop");
    expect(await form.execute("return document.querySelector('.tool-workspace .metronome-beat.current');")).toBeNull();
    expect(await buttonState("▶ Start")).toBe("enabled");
    await leaveFor("/videos/webcam-test");
    expect(await closedContexts(["closed"])).toEqual(["closed"]);
  });
});
