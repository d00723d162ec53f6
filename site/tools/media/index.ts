import type { ToolDeclaration } from "../toolDeclaration";

// Each tool's line sits with its group; the route registry takes the list as it is.

// Recorders and device tests
import { tool as audioRecorder } from "./audio-recorder/tool";
import { tool as screenRecorder } from "./screen-recorder/tool";
import { tool as webcamTest } from "./webcam-test/tool";

// FFmpeg transcoding
import { tool as cropVideo } from "./crop-video/tool";
import { tool as gifToMp4 } from "./gif-to-mp4/tool";
import { tool as movToMp4 } from "./mov-to-mp4/tool";
import { tool as mp3ToOgg } from "./mp3-to-ogg/tool";
import { tool as mp4ToMp3 } from "./mp4-to-mp3/tool";
import { tool as trimVideo } from "./trim-video/tool";
import { tool as videoToMp3 } from "./video-to-mp3/tool";

// Video to GIF and the metronome
import { tool as metronome } from "./metronome/tool";
import { tool as videoToGif } from "./video-to-gif/tool";

export const mediaTools: readonly ToolDeclaration[] = [
  // Recorders and device tests
  screenRecorder,
  audioRecorder,
  webcamTest,
  // FFmpeg transcoding
  trimVideo,
  cropVideo,
  gifToMp4,
  movToMp4,
  mp4ToMp3,
  videoToMp3,
  mp3ToOgg,
  // Video to GIF and the metronome
  videoToGif,
  metronome,
];
