// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { CopyProvider } from "../../layout/state/CopyProvider";
import { PrimaryButton } from "./Buttons";
import { CheckOption } from "./CheckOption";
import { ChoiceGroup } from "./ChoiceGroup";
import { CopyButton, copiedCaptionDuration } from "./CopyButton";
import { FieldGroup } from "./FieldGroup";
import { Select } from "./Select";
import { TextInput } from "./TextFields";

afterEach(cleanup);

describe("form controls", () => {
  it("labels the control of a field group and reports the text as typed", () => {
    const onValueChange = vi.fn();
    render(
      <FieldGroup label="Value">
        <TextInput value="" onValueChange={onValueChange} />
      </FieldGroup>,
    );
    const input = screen.getByLabelText("Value");
    expect(input.className).toBe("form-input");
    fireEvent.change(input, { target: { value: "12.50" } });
    expect(onValueChange).toHaveBeenCalledWith("12.50");
  });

  it("marks the chosen radio option selected and hands back typed values", () => {
    function Angle() {
      const [angle, setAngle] = useState<90 | 180>(90);
      return (
        <FieldGroup label="Angle">
          <ChoiceGroup
            value={angle}
            onValueChange={setAngle}
            options={[
              { value: 90, label: "90°" },
              { value: 180, label: "180°" },
            ]}
          />
        </FieldGroup>
      );
    }
    render(<Angle />);
    expect(screen.getByRole("radiogroup", { name: "Angle" })).toBeTruthy();
    const selectedText = () =>
      [...document.querySelectorAll(".radio-option.selected")].map((option) => option.textContent);
    expect(selectedText()).toEqual(["90°"]);
    fireEvent.click(screen.getByLabelText("180°"));
    expect(selectedText()).toEqual(["180°"]);
    expect(screen.getByRole<HTMLInputElement>("radio", { name: "180°" }).checked).toBe(true);
  });

  it("marks a check option selected while ticked", () => {
    function Aspect() {
      const [kept, setKept] = useState(true);
      return (
        <CheckOption checked={kept} onCheckedChange={setKept}>
          Maintain Aspect Ratio
        </CheckOption>
      );
    }
    const { container } = render(<Aspect />);
    const option = container.querySelector(".check-option")!;
    expect(option.classList.contains("selected")).toBe(true);
    fireEvent.click(screen.getByLabelText("Maintain Aspect Ratio"));
    expect(option.classList.contains("selected")).toBe(false);
  });

  it("hands back the typed value of the chosen select option", () => {
    const onValueChange = vi.fn();
    render(
      <Select
        aria-label="Quality"
        value={0.8}
        onValueChange={onValueChange}
        options={[
          { value: 0.8, label: "High" },
          { value: 0.5, label: "Medium" },
        ]}
      />,
    );
    fireEvent.change(screen.getByLabelText("Quality"), { target: { value: "0.5" } });
    expect(onValueChange).toHaveBeenCalledWith(0.5);
  });

  it("disables a busy primary button and shows its busy label", () => {
    const { rerender } = render(<PrimaryButton busyLabel="Converting...">Convert</PrimaryButton>);
    const button = screen.getByRole<HTMLButtonElement>("button");
    expect([button.className, button.textContent, button.disabled]).toEqual([
      "btn btn-primary btn-block",
      "Convert",
      false,
    ]);
    rerender(
      <PrimaryButton busy busyLabel="Converting...">
        Convert
      </PrimaryButton>,
    );
    expect([button.textContent, button.disabled]).toEqual(["Converting...", true]);
  });
});

describe("CopyButton", () => {
  const writeText = vi.fn<(text: string) => Promise<void>>();

  beforeEach(() => {
    vi.useFakeTimers();
    writeText.mockReset().mockResolvedValue(undefined);
    Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
  });

  afterEach(() => vi.useRealTimers());

  const renderCopy = (text: string, showCopied = true) =>
    render(
      <CopyProvider>
        <CopyButton text={text} showCopied={showCopied} />
      </CopyProvider>,
    );

  const click = () => act(async () => screen.getByRole("button").click());

  it("copies through the site's copy operation and reads “✓ Copied!” for 2,000 ms", async () => {
    renderCopy("digest");
    await click();
    expect(writeText).toHaveBeenCalledWith("digest");
    expect(screen.getByRole("button").textContent).toBe("✓ Copied!");
    act(() => vi.advanceTimersByTime(copiedCaptionDuration - 1));
    expect(screen.getByRole("button").textContent).toBe("✓ Copied!");
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByRole("button").textContent).toBe("Copy");
  });

  it("goes back to its caption as soon as the text changes", async () => {
    const { rerender } = renderCopy("first");
    await click();
    rerender(
      <CopyProvider>
        <CopyButton text="second" showCopied />
      </CopyProvider>,
    );
    expect(screen.getByRole("button").textContent).toBe("Copy");
  });

  it("keeps its caption when the copy fails or no confirmation is asked for", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    writeText.mockRejectedValueOnce(new Error("denied"));
    renderCopy("digest");
    await click();
    expect(screen.getByRole("button").textContent).toBe("Copy");
    cleanup();
    renderCopy("digest", false);
    await click();
    expect(writeText).toHaveBeenCalledTimes(2);
    expect(screen.getByRole("button").textContent).toBe("Copy");
  });
});
