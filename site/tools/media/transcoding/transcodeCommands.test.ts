import { describe, expect, it } from "vitest";
import {
  cropCommand,
  gifToMp4Command,
  inputExtension,
  movToMp4Command,
  mp3ToOggCommand,
  mp4ToMp3Command,
  trimCommand,
  videoToMp3Command,
} from "./transcodeCommands";

describe("transcoding commands", () => {
  it.each([
    ["trim 2.5..7.5", trimCommand(2.5, 5), ["-ss", "2.5", "-t", "5", "-i", "input.mp4", "-c", "copy", "output.mp4"]],
    ["trim with float noise", trimCommand(2.1, 7.3 - 2.1), ["-ss", "2.1", "-t", "5.2", "-i", "input.mp4", "-c", "copy", "output.mp4"]],
    ["trim a whole 12.36 s clip", trimCommand(0, 12.4), ["-ss", "0", "-t", "12.4", "-i", "input.mp4", "-c", "copy", "output.mp4"]],
    [
      "crop of odd width 641",
      cropCommand({ x: 10, y: 4, width: 641, height: 361 }),
      ["-i", "input.mp4", "-vf", "crop=640:360:10:4", "-c:a", "copy", "-y", "output.mp4"],
    ],
    [
      "GIF to MP4 looped",
      gifToMp4Command(true),
      ["-stream_loop", "-1", "-t", "10", "-i", "input.gif", "-movflags", "+faststart", "-pix_fmt", "yuv420p", "-vf", "scale=trunc(iw/2)*2:trunc(ih/2)*2", "output.mp4"],
    ],
    [
      "GIF to MP4 once",
      gifToMp4Command(false),
      ["-i", "input.gif", "-movflags", "+faststart", "-pix_fmt", "yuv420p", "-vf", "scale=trunc(iw/2)*2:trunc(ih/2)*2", "output.mp4"],
    ],
    ["MOV to MP4", movToMp4Command(), ["-i", "input.mov", "-c:v", "libx264", "-c:a", "aac", "-movflags", "+faststart", "output.mp4"]],
    ["MP4 to MP3", mp4ToMp3Command(4), ["-i", "input.mp4", "-vn", "-acodec", "libmp3lame", "-q:a", "4", "output.mp3"]],
    [
      "video to MP3",
      videoToMp3Command("Holiday.Clip.WEBM", 320),
      ["-i", "input.webm", "-vn", "-acodec", "libmp3lame", "-b:a", "320k", "output.mp3"],
    ],
    ["MP3 to OGG", mp3ToOggCommand(10), ["-i", "input.mp3", "-c:a", "libvorbis", "-q:a", "10", "output.ogg"]],
  ])("%s", (_case, command, args) => {
    expect(command.args).toEqual(args);
    expect(args).toContain(command.inputName);
    expect(args.at(-1)).toBe(command.outputName);
  });

  it("gives each output its type", () => {
    expect([trimCommand(0, 1), gifToMp4Command(true), mp4ToMp3Command(2), mp3ToOggCommand(5)].map((command) => command.outputType)).toEqual([
      "video/mp4",
      "video/mp4",
      "audio/mpeg",
      "audio/ogg",
    ]);
  });

  it.each([
    ["clip.MOV", "mov"],
    ["a.b.mkv", "mkv"],
    ["no extension", "mp4"],
    ["trailing.", "mp4"],
    ["video.m4v2abcde", "mp4"],
    ["video.3gp", "3gp"],
    ["evil.mp4 -y -f", "mp4"],
    ["../../x.web m", "mp4"],
    ["name.mp4/../../etc", "mp4"],
  ])("writes %j under the extension %s", (fileName, extension) => {
    expect(inputExtension(fileName)).toBe(extension);
    expect(videoToMp3Command(fileName, 192).inputName).toBe(`input.${extension}`);
  });
});
