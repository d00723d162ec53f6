import { useCallback, useEffect, useRef } from "react";
import { FfmpegSession } from "./ffmpegEngine";

/**
 * The page visit's FFmpeg session, made on first use: nothing loads until the first run, and leaving
 * the page stops the engine's worker.
 */
export function useFfmpegSession(): () => FfmpegSession {
  const session = useRef<FfmpegSession>(undefined);
  useEffect(
    () => () => {
      session.current?.close();
      session.current = undefined;
    },
    [],
  );
  return useCallback(() => (session.current ??= new FfmpegSession()), []);
}
