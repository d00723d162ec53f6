// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ContactForm } from "./ContactForm";

const field = (label: string) => screen.getByLabelText<HTMLInputElement>(label);

function fillIn(values: Record<string, string>): void {
  for (const [label, value] of Object.entries(values)) fireEvent.change(field(label), { target: { value } });
}

const complete = { Name: "Ada", Email: "ada@example.com", Subject: "Report a Bug", Message: "It broke." };

describe("contact form", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    render(<ContactForm />);
  });
  afterEach(() => {
    cleanup();
    vi.useRealTimers();
  });

  it.each(Object.keys(complete))("refuses to send with %s empty, keeping what was typed", (emptyLabel) => {
    const typed = { ...complete, [emptyLabel]: "" };
    fillIn(typed);
    fireEvent.click(screen.getByRole("button", { name: "Send Message" }));
    expect(screen.getByRole("alert").textContent).toBe("All fields are required.");
    expect(Object.keys(typed).map((label) => field(label).value)).toEqual(Object.values(typed));
    expect(screen.getByRole("button", { name: "Send Message" }).matches(":disabled")).toBe(false);
  });

  it("shows Sending... with the form disabled for 1,500 ms, then thanks and empties the form", () => {
    fireEvent.click(screen.getByRole("button", { name: "Send Message" }));
    fillIn(complete);
    fireEvent.click(screen.getByRole("button", { name: "Send Message" }));
    expect(screen.queryByRole("alert")).toBeNull();
    expect(screen.getByRole("button", { name: "Sending..." }).matches(":disabled")).toBe(true);
    expect(field("Message").matches(":disabled")).toBe(true);

    act(() => vi.advanceTimersByTime(1_499));
    expect(screen.queryByRole("status")).toBeNull();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.getByRole("status").textContent).toBe("Thank you! Your message has been sent successfully.");
    expect(Object.keys(complete).map((label) => field(label).value)).toEqual(["", "", "", ""]);
    expect(screen.getByRole("button", { name: "Send Message" }).matches(":disabled")).toBe(false);
  });
});
