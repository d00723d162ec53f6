import { useEffect, useRef, type SyntheticEvent } from "react";
import { readContainerFacts, type MediaFacts } from "./containerFacts";

function factsOfPlayer(player: HTMLVideoElement | HTMLAudioElement): MediaFacts {
  const duration = Number.isFinite(player.duration) && player.duration > 0 ? player.duration : undefined;
  if (!(player instanceof HTMLVideoElement) || player.videoWidth === 0 || player.videoHeight === 0) return { duration };
  return { duration, width: player.videoWidth, height: player.videoHeight };
}

const complete = (facts: MediaFacts) => facts.duration !== undefined && facts.width !== undefined;

/**
 * The picked video's duration and picture size, reported once per pick through `onKnown`: from the
 * preview player, completed from the file's header where the player cannot decode it.
 */
export function useMediaFacts(
  picked: { readonly file: File | undefined; readonly previewUrl: string | undefined },
  onKnown: (facts: MediaFacts) => void,
) {
  const { file, previewUrl } = picked;
  // Each pick has its own preview URL, also when the same file is picked again.
  const reported = useRef<string>(undefined);
  const latest = useRef(previewUrl);
  useEffect(() => {
    latest.current = previewUrl;
  }, [previewUrl]);

  const learn = async (player: HTMLVideoElement | HTMLAudioElement | undefined) => {
    if (file === undefined || previewUrl === undefined || reported.current === previewUrl) return;
    reported.current = previewUrl;
    let facts = player === undefined ? {} : factsOfPlayer(player);
    if (!complete(facts)) {
      const header = await readContainerFacts(file).catch((): MediaFacts => ({}));
      facts = {
        duration: facts.duration ?? header.duration,
        width: facts.width ?? header.width,
        height: facts.height ?? header.height,
      };
    }
    if (latest.current === previewUrl) onKnown(facts);
  };

  return {
    onLoadedMetadata: (event: SyntheticEvent<HTMLVideoElement>) => void learn(event.currentTarget),
    onError: () => void learn(undefined),
  };
}
