// The seven FFmpeg pages: Trim Video, Crop Video, GIF to MP4, MOV to MP4, MP4 to MP3, Video to MP3 and
// MP3 to OGG. Tiny clips are made here with the system's ffmpeg, dropped on each page, and every saved
// file is read back with ffprobe: its duration, picture size and codecs. Bad inputs: a text file named
// ".mp4" and a video without sound, each followed by a run that works.

import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { currentEngine } from "./harness/engines";
import { settled } from "./harness/interaction";
import { pageFiles, type SavedFile } from "./harness/pageFiles";
import { browserPerFile } from "./harness/toolForms";

interface Probe {
  duration: number;
  streams: { codec_type: string; codec_name: string; width?: number; height?: number; bit_rate?: string }[];
}

const folder = mkdtempSync(path.join(tmpdir(), "pocketbench-transcode-"));
const ffmpeg = (...args: string[]) => execFileSync("ffmpeg", ["-v", "error", "-y", ...args], { cwd: folder });
const picture = (size: string, rate: number) => ["-f", "lavfi", "-i", `testsrc=size=${size}:rate=${rate}`];
const tone = ["-f", "lavfi", "-i", "sine=frequency=440"];

function makeClips(): void {
  ffmpeg(...picture("160x120", 25), ...tone, "-t", "12.36", "-g", "5", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "long.mp4");
  ffmpeg(...picture("160x120", 10), ...tone, "-t", "2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "clip.mp4");
  ffmpeg(...picture("160x120", 10), "-t", "2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "silent.mp4");
  ffmpeg(...picture("160x120", 10), ...tone, "-t", "2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-f", "mov", "clip.mov");
  ffmpeg(...picture("160x120", 10), ...tone, "-t", "2", "-c:v", "libvpx", "-b:v", "200k", "-c:a", "libvorbis", "clip.webm");
  ffmpeg(...picture("101x51", 10), "-t", "2", "odd.gif");
  ffmpeg(...tone, "-t", "2", "-c:a", "libmp3lame", "tone.mp3");
  // A sound header over media data wiped to zeros: the frame size reads, the pictures do not decode.
  ffmpeg(...picture("160x120", 10), "-t", "2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-movflags", "+faststart", "wiped.mp4");
  const wiped = readFileSync(path.join(folder, "wiped.mp4"));
  wiped.fill(0, wiped.indexOf("mdat") + 4);
  writeFileSync(path.join(folder, "wiped.mp4"), wiped);
}

function probe(file: SavedFile): Probe {
  const target = path.join(folder, `saved-${file.name}`);
  writeFileSync(target, file.bytes);
  const output = execFileSync("ffprobe", ["-v", "error", "-show_entries", "format=duration:stream=codec_name,codec_type,width,height,bit_rate", "-of", "json", target]);
  const parsed = JSON.parse(output.toString()) as { format: { duration: string }; streams: Probe["streams"] };
  return { duration: Number(parsed.format.duration), streams: parsed.streams };
}

const codecs = (probed: Probe) => probed.streams.map((stream) => `${stream.codec_type}:${stream.codec_name}`);
const pictureSize = (probed: Probe) => {
  const video = probed.streams.find((stream) => stream.codec_type === "video");
  return video === undefined ? undefined : [video.width, video.height];
};

// The first run of a page visit loads the 32 MB engine, which takes a while in the shell.
const FIRST_RUN = 120_000;
const LATER_RUN = 60_000;

describe(`media transcoding (${currentEngine()})`, () => {
  const tests = browserPerFile();
  const { form } = tests;
  const session = () => tests.browser.session;
  const files = pageFiles(tests);

  beforeAll(makeClips, 60_000);
  afterAll(() => rmSync(folder, { recursive: true, force: true }));

  /** Waits until the preview has read the picked file or given up on it, so the layout stands still. */
  const previewSettled = () =>
    session().waitFor(
      `const player = document.querySelector('.tool-workspace .transcode-preview :is(video, audio)');
       if (player === null) return document.querySelector('.tool-workspace .transcode-gif')?.complete === true;
       return player.readyState >= 1 || player.error !== null;`,
      { what: "the preview" },
    );
  const drop = async (name: string, type: string, as = name) => {
    await files.bytes(as, readFileSync(path.join(folder, name)), type);
    await files.drop([as]);
    await previewSettled();
  };
  const dropTitle = () => form.textOf(".file-drop-title");
  const infoLines = () =>
    form.execute<string[]>("return [...document.querySelectorAll('.tool-workspace .transcode-info')].map((line) => line.textContent);");
  const errorLine = () => form.textOf(".tool-error");
  const primaryButton = () =>
    form.execute<{ text: string; disabled: boolean } | null>(
      "const button = document.querySelector('.tool-workspace .btn-primary'); return button && { text: button.textContent, disabled: button.disabled };",
    );

  /** Presses the main action and waits for its result player; gives how long it took. */
  const runToResult = async (caption: string, timeout = LATER_RUN) => {
    await form.execute("document.querySelector('.tool-workspace .transcode-result')?.setAttribute('data-e2e-old', '');");
    const started = Date.now();
    await form.press(caption);
    await session().waitFor(
      "return document.querySelector('.tool-workspace .transcode-result:not([data-e2e-old])') !== null || document.querySelector('.tool-workspace .tool-error')?.textContent;",
      { what: "the result", timeout },
    );
    const took = Date.now() - started;
    expect(await errorLine()).toBeNull();
    expect(await primaryButton()).toEqual({ text: caption, disabled: false });
    // The player changes size once it has read the output: wait, so that a click lands where aimed.
    await session().waitFor(
      `const player = document.querySelector('.tool-workspace .transcode-result :is(video, audio)');
       return player !== null && (player.readyState >= 1 || player.error !== null);`,
      { what: "the result player" },
    );
    return took;
  };

  /** Presses the main action and gives the message it ends with, once the button is usable again. */
  const runToError = async (caption: string, timeout = LATER_RUN) => {
    await form.press(caption);
    await session().waitFor("return document.querySelector('.tool-workspace .tool-error') !== null;", { what: "the message", timeout });
    expect(await settled(primaryButton, { text: caption, disabled: false }, 10_000)).toEqual({ text: caption, disabled: false });
    expect(await form.textOf(".transcode-result")).toBeNull();
    return errorLine();
  };

  /** Records, from now on, each new text of the elements matching `selector` in the workspace. */
  const watchTexts = (selector: string) =>
    form.execute(
      `window.__seen = [];
       window.__seenAt = {};
       const note = () => {
         for (const element of document.querySelectorAll(${JSON.stringify(`.tool-workspace :is(${selector})`)})) {
           const text = element.textContent;
           if (text && !window.__seen.includes(text)) {
             window.__seen.push(text);
             window.__seenAt[text] = performance.now();
           }
         }
       };
       new MutationObserver(note).observe(document.querySelector('.tool-workspace'), { subtree: true, childList: true, characterData: true });`,
    );
  const seenTexts = () => form.execute<string[]>("return window.__seen;");

  /**
   * Takes the page's errors: the shell's web view has no H.264 decoder and reports each MP4 player it
   * cannot play ("error loading blob:..."); anything else fails the test.
   */
  const takeErrors = async (expected: RegExp[] = []) => {
    const unplayable = /error loading blob:/;
    const errors = (await tests.browser.takePageErrors()).filter((line) => !(currentEngine() === "webkit" && unplayable.test(line)));
    for (const line of errors) expect(expected.some((pattern) => pattern.test(line)), line).toBe(true);
  };

  const firstLoads: number[] = [];
  const engineLoads: number[] = [];
  afterAll(() =>
    console.log(
      `first runs with the engine load (${currentEngine()}): ${firstLoads.map((ms) => `${ms} ms`).join(", ")}; ` +
        `the engine load alone (Crop Video): ${engineLoads.map((ms) => `${ms} ms`).join(", ")}`,
    ),
  );

  it("Trim Video and Crop Video: ranges and regions checked, clips cut and cropped", async () => {
    await files.openTool("/videos/trim-video");
    expect(await form.sectionLabels()).toEqual(["Upload Video"]);
    expect(await dropTitle()).toBe("Choose Video");
    await drop("long.mp4", "video/mp4", "holiday.clip.mp4");
    expect(await settled(infoLines, ["Duration: 0:12.4 (12.4s)", "Selected duration: 0:12.4 (12.4s)"])).toEqual([
      "Duration: 0:12.4 (12.4s)",
      "Selected duration: 0:12.4 (12.4s)",
    ]);
    expect(await dropTitle()).toBe("Change Video");
    expect(await form.sectionLabels()).toEqual(["Upload Video", "Trim Range"]);
    expect([await form.fieldValue("Start Time (seconds)"), await form.fieldValue("End Time (seconds)")]).toEqual(["0", "12.4"]);

    await form.setField("End Time (seconds)", "13");
    expect(await runToError("Trim Video")).toBe("Time range is out of bounds.");
    await form.setField("Start Time (seconds)", "5");
    await form.setField("End Time (seconds)", "5");
    expect((await infoLines())[1]).toBe("Selected duration: 0:00.0 (0.0s)");
    expect(await primaryButton()).toEqual({ text: "Trim Video", disabled: true });

    // The whole clip, as offered: no bounds error.
    await form.setField("Start Time (seconds)", "");
    await form.setField("End Time (seconds)", "12.4");
    firstLoads.push(await runToResult("Trim Video", FIRST_RUN));
    const whole = await files.saveBy("Download Trimmed Video");
    expect(whole.name).toBe("holiday.clip-trimmed.mp4");
    expect(probe(whole).duration).toBeCloseTo(12.36, 0);

    await form.setField("Start Time (seconds)", "2.5");
    await form.setField("End Time (seconds)", "7.5");
    expect((await infoLines())[1]).toBe("Selected duration: 0:05.0 (5.0s)");
    await runToResult("Trim Video");
    const cut = probe(await files.saveBy("Download Trimmed Video"));
    expect(Math.abs(cut.duration - 5)).toBeLessThan(0.6);
    expect(codecs(cut)).toEqual(["video:h264", "audio:aac"]);
    // What the user set stays after the runs.
    expect([await form.fieldValue("Start Time (seconds)"), await form.fieldValue("End Time (seconds)")]).toEqual(["2.5", "7.5"]);
    await takeErrors();

    await files.openTool("/videos/crop-video");
    await files.dropBytes(Buffer.from("These are meeting notes, not a video.\n"), "notes.mp4", "video/mp4");
    expect(await settled(errorLine, "The video's frame size could not be read from this file.")).toBe(
      "The video's frame size could not be read from this file.",
    );
    expect(await form.sectionLabels()).toEqual(["Upload Video"]);
    await drop("clip.mp4", "video/mp4", "clip.mp4");
    expect(await errorLine()).toBeNull();
    await session().waitFor("return document.querySelector('.tool-workspace .radio-group') !== null;", { what: "the crop settings" });
    expect(await form.sectionLabels()).toEqual(["Upload Video", "Aspect Ratio Presets", "Crop Region"]);
    expect(await infoLines()).toEqual(["Video: 160 × 120 px", "Output: 160 × 120 px"]);
    await form.pick("1:1");
    expect([await form.fieldValue("X"), await form.fieldValue("Y"), await form.fieldValue("Width"), await form.fieldValue("Height")]).toEqual([
      "20",
      "0",
      "120",
      "120",
    ]);
    await form.setField("X", "100");
    await form.setField("Width", "61");
    expect((await infoLines())[1]).toBe("Output: 60 × 120 px");
    expect(await runToError("🖼️ Crop Video")).toBe("Crop region exceeds video dimensions.");

    await form.setField("X", "99");
    await watchTexts(".transcode-status, .btn-primary");
    firstLoads.push(await runToResult("🖼️ Crop Video", FIRST_RUN));
    const seen = await seenTexts();
    const at = await form.execute<Record<string, number>>("return window.__seenAt;");
    engineLoads.push(Math.round(at["Reading video file..."]! - at["Loading FFmpeg..."]!));
    const statuses = seen.filter((text) => !/ \d+%$/.test(text) && text !== "🖼️ Crop Video");
    expect(statuses).toEqual(["Loading FFmpeg...", "Reading video file...", "Cropping video...", "Done!"]);
    expect(seen.filter((text) => / \d+%$/.test(text)).every((text) => /^(Loading FFmpeg|Reading video file|Cropping video)\.\.\. \d+%$/.test(text))).toBe(true);
    const cropped = await files.saveBy("Download");
    expect(cropped.name).toBe("clip-cropped.mp4");
    const croppedProbe = probe(cropped);
    expect(pictureSize(croppedProbe)).toEqual([60, 120]);
    expect(codecs(croppedProbe)).toEqual(["video:h264", "audio:aac"]);

    // Pictures FFmpeg cannot decode: its complaint, the console line, and the engine still works.
    await drop("wiped.mp4", "video/mp4");
    await session().waitFor("return document.querySelector('.tool-workspace .radio-group') !== null;", { what: "the crop settings" });
    expect(await runToError("🖼️ Crop Video")).toMatch(/^FFmpeg could not process this file: .+/);
    expect(await form.textOf(".transcode-status")).toBeNull();
    await takeErrors([/Cropping failed\./]);
    await drop("clip.mp4", "video/mp4");
    await session().waitFor("return document.querySelector('.tool-workspace .radio-group') !== null;", { what: "the crop settings" });
    await form.pick("16:9");
    expect((await infoLines())[1]).toBe("Output: 160 × 90 px");
    await runToResult("🖼️ Crop Video");
    expect(pictureSize(probe(await files.saveBy("Download")))).toEqual([160, 90]);
    await takeErrors();
  });

  it("GIF to MP4 and MOV to MP4: looped and single GIFs at an even size, MOV as H.264 and AAC", async () => {
    await files.openTool("/videos/gif-to-mp4");
    expect(await dropTitle()).toBe("Choose GIF File");
    const gifSize = readFileSync(path.join(folder, "odd.gif")).length;
    await drop("odd.gif", "image/gif", "party.gif");
    expect(await dropTitle()).toBe("Change GIF");
    expect(await infoLines()).toEqual([`File: party.gif (${(gifSize / 1024).toFixed(1)} KB)`]);
    expect(await form.sectionLabels()).toEqual(["Upload GIF", "Loop Option"]);
    firstLoads.push(await runToResult("🎬 Convert to MP4", FIRST_RUN));
    expect(await form.execute<boolean>("return document.querySelector('.tool-workspace .transcode-result video').loop;")).toBe(true);
    const looped = await files.saveBy("Download MP4");
    expect(looped.name).toBe("party.mp4");
    const loopedProbe = probe(looped);
    expect(loopedProbe.duration).toBeCloseTo(10, 0);
    expect(pictureSize(loopedProbe)).toEqual([100, 50]);
    expect(codecs(loopedProbe)).toEqual(["video:h264"]);

    await form.pick("Play once (single pass)");
    await runToResult("🎬 Convert to MP4");
    const once = probe(await files.saveBy("Download MP4"));
    expect(once.duration).toBeCloseTo(2, 0);
    expect(pictureSize(once)).toEqual([100, 50]);
    await takeErrors();

    await files.openTool("/videos/mov-to-mp4");
    expect(await form.execute<string>("return document.querySelector('.tool-workspace input[type=file]').accept;")).toBe("video/quicktime,.mov");
    await drop("clip.mov", "video/quicktime", "Family Trip.MOV");
    expect(await dropTitle()).toBe("Change File");
    expect((await infoLines())[0]).toMatch(/^File: Family Trip\.MOV \(\d+\.\d KB\)$/);
    await watchTexts(".section-label, .transcode-percent, .btn-primary");
    firstLoads.push(await runToResult("🎬 Convert to MP4", FIRST_RUN));
    const working = await seenTexts();
    expect(working).toContain("Processing");
    expect(working.filter((text) => text.endsWith("%")).length).toBeGreaterThan(1);
    for (const text of working.filter((line) => line.endsWith("%"))) expect(text).toMatch(/^(Converting\.\.\. )?\d{1,3}%$/);
    const converted = await files.saveBy("Download MP4");
    expect(converted.name).toBe("Family Trip.mp4");
    const convertedProbe = probe(converted);
    expect(codecs(convertedProbe)).toEqual(["video:h264", "audio:aac"]);
    expect(pictureSize(convertedProbe)).toEqual([160, 120]);
    expect(convertedProbe.duration).toBeCloseTo(2, 0);
    await takeErrors();
  });

  it("MP4 to MP3, Video to MP3 and MP3 to OGG: qualities, bitrates, and failures that leave the engine usable", async () => {
    await files.openTool("/videos/mp4-to-mp3");
    await drop("clip.mp4", "video/mp4", "talk.mp4");
    expect(await form.sectionLabels()).toEqual(["Upload MP4 Video", "Audio Quality"]);
    firstLoads.push(await runToResult("🎵 Convert to MP3", FIRST_RUN));
    const medium = await files.saveBy("Download MP3");
    expect(medium.name).toBe("talk.mp3");
    const mediumProbe = probe(medium);
    expect(codecs(mediumProbe)).toEqual(["audio:mp3"]);
    expect(mediumProbe.duration).toBeCloseTo(2, 0);
    await form.pick("Low (~130 kbps)");
    await runToResult("🎵 Convert to MP3");
    const low = await files.saveBy("Download MP3");
    expect(codecs(probe(low))).toEqual(["audio:mp3"]);
    expect(low.bytes.equals(medium.bytes)).toBe(false);

    // A video without sound ends in FFmpeg's own complaint; the next file still converts.
    await drop("silent.mp4", "video/mp4");
    expect(await form.textOf(".transcode-result")).toBeNull();
    expect(await runToError("🎵 Convert to MP3")).toMatch(/^FFmpeg could not process this file: .+/);
    await drop("clip.mp4", "video/mp4");
    expect(await errorLine()).toBeNull();
    await runToResult("🎵 Convert to MP3");
    expect(codecs(probe(await files.saveBy("Download MP3")))).toEqual(["audio:mp3"]);
    await takeErrors();

    await files.openTool("/videos/video-to-mp3");
    // Text under a video's name: the player and FFmpeg both refuse it, and the page says so.
    await files.dropBytes(Buffer.from("These are meeting notes, not a video.\n"), "notes.mp4", "video/mp4");
    await previewSettled();
    const refusal = await runToError("🎵 Extract MP3", FIRST_RUN);
    expect(refusal).toMatch(/^FFmpeg could not process this file: .+/);
    await drop("clip.webm", "video/webm", "lecture.webm");
    await form.pick("128 kbps (smaller file)");
    await runToResult("🎵 Extract MP3");
    expect(await infoLines()).toEqual(["Bitrate: 128 kbps"]);
    const extracted = await files.saveBy("Download MP3");
    expect(extracted.name).toBe("lecture.mp3");
    const extractedProbe = probe(extracted);
    expect(codecs(extractedProbe)).toEqual(["audio:mp3"]);
    expect(Number(extractedProbe.streams[0]!.bit_rate)).toBe(128_000);
    await form.pick("320 kbps (best quality)");
    // The line names the bitrate of the result shown until the next run gives a new one.
    expect(await infoLines()).toEqual(["Bitrate: 128 kbps"]);
    await takeErrors();

    await files.openTool("/videos/mp3-to-ogg");
    await drop("tone.mp3", "audio/mpeg", "song.mp3");
    expect(await infoLines()).toEqual(["File: song.mp3"]);
    expect(await form.fieldValue("Quality Level: 5 (Good)")).toBe("5");
    await form.setField("Quality Level: 5 (Good)", "15");
    expect(await form.fieldValue("Quality Level: 10 (Best)")).toBe("15");
    expect(await form.textOf(".transcode-note")).toBe("0 = lowest quality (smallest file) → 10 = highest quality (largest file)");
    firstLoads.push(await runToResult("🎵 Convert to OGG", FIRST_RUN));
    expect(await form.execute<string>("return document.querySelector('.tool-workspace .transcode-result audio').tagName;")).toBe("AUDIO");
    const ogg = await files.saveBy("Download OGG");
    expect(ogg.name).toBe("song.ogg");
    expect(ogg.bytes.subarray(0, 4).toString("latin1")).toBe("OggS");
    const oggProbe = probe(ogg);
    expect(codecs(oggProbe)).toEqual(["audio:vorbis"]);
    expect(oggProbe.duration).toBeCloseTo(2, 0);
    await takeErrors();
  });
});
