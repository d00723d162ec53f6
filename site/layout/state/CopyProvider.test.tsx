// @vitest-environment jsdom
import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { CopyProvider, copiedMessage, useCopy, useToast } from "./CopyProvider";

function CopyHarness() {
  const copyText = useCopy();
  const toast = useToast();
  return (
    <>
      <button type="button" onClick={() => void copyText("hello")}>
        Copy
      </button>
      <output>{toast?.message ?? ""}</output>
    </>
  );
}

async function clickCopy(): Promise<void> {
  await act(async () => screen.getByRole("button", { name: "Copy" }).click());
}

describe("copy operation and toast", () => {
  const writeText = vi.fn<(text: string) => Promise<void>>();

  beforeEach(() => {
    vi.useFakeTimers();
    writeText.mockReset().mockResolvedValue(undefined);
    Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
    render(
      <CopyProvider>
        <CopyHarness />
      </CopyProvider>,
    );
  });

  afterEach(() => {
    cleanup();
    vi.useRealTimers();
  });

  it("shows the toast for 2,500 ms after the last of two copies", async () => {
    await clickCopy();
    expect(writeText).toHaveBeenCalledWith("hello");
    expect(screen.getByRole("status").textContent).toBe(copiedMessage);
    act(() => vi.advanceTimersByTime(1000));
    await clickCopy();
    act(() => vi.advanceTimersByTime(2499));
    expect(screen.getByRole("status").textContent).toBe(copiedMessage);
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByRole("status").textContent).toBe("");
  });

  it("logs a failed copy and shows no toast", async () => {
    const failure = new Error("denied");
    writeText.mockRejectedValue(failure);
    const consoleError = vi.spyOn(console, "error").mockImplementation(() => undefined);
    await clickCopy();
    expect(consoleError).toHaveBeenCalledWith("Failed to copy text", failure);
    expect(screen.getByRole("status").textContent).toBe("");
    consoleError.mockRestore();
  });
});
