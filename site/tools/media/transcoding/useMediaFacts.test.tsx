// @vitest-environment jsdom
import { act, cleanup, renderHook } from "@testing-library/react";
import type { SyntheticEvent } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { MediaFacts } from "./containerFacts";
import { useMediaFacts } from "./useMediaFacts";

vi.mock("./containerFacts", () => ({
  readContainerFacts: async (): Promise<MediaFacts> => ({ duration: 12.36, width: 1920, height: 1080 }),
}));

afterEach(cleanup);

/** A player that could not decode the picture: no duration, no size (as a web view without the codec reports it). */
const undecodedPlayer = () => ({ currentTarget: document.createElement("video") }) as unknown as SyntheticEvent<HTMLVideoElement>;

describe("media facts of a pick", () => {
  it("completes what the player lacks from the file's header, once per pick, also for the same file picked again", async () => {
    const onKnown = vi.fn();
    const file = new File([new Uint8Array(8)], "clip.mp4", { type: "video/mp4" });
    const { result, rerender } = renderHook((picked: { file: File; previewUrl: string }) => useMediaFacts(picked, onKnown), {
      initialProps: { file, previewUrl: "blob:first" },
    });
    await act(async () => {
      result.current.onLoadedMetadata(undecodedPlayer());
      result.current.onError();
    });
    expect(onKnown.mock.calls).toEqual([[{ duration: 12.36, width: 1920, height: 1080 }]]);

    rerender({ file, previewUrl: "blob:second" });
    await act(async () => result.current.onError());
    expect(onKnown).toHaveBeenCalledTimes(2);
  });
});
