// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, expect, it } from "vitest";
import { HeldNumberField, useHeldNumber } from "./HeldNumberField";

afterEach(cleanup);

function Doubled() {
  const number = useHeldNumber(300000);
  return (
    <>
      <HeldNumberField label="Home Price ($)" number={number} />
      <output>{number.value * 2}</output>
    </>
  );
}

it("reads every change and turns an emptied field into 0 at once", () => {
  render(<Doubled />);
  const field = screen.getByLabelText<HTMLInputElement>("Home Price ($)");
  expect(field.value).toBe("300000");
  fireEvent.change(field, { target: { value: "12.5" } });
  expect(screen.getByRole("status").textContent).toBe("25");
  fireEvent.change(field, { target: { value: "" } });
  expect(field.value).toBe("0");
  expect(screen.getByRole("status").textContent).toBe("0");
});
