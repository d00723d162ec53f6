// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { CopyProvider } from "../../layout/state/CopyProvider";
import { mammothWordReader } from "./mammothWordReader";
import WordToHtml from "./word-to-html/WordToHtml";
import { wordToHtmlTexts } from "./wordDocuments";

vi.mock("./mammothWordReader", () => ({ mammothWordReader: { convertToHtml: vi.fn(), extractRawText: vi.fn() } }));

const convertToHtml = vi.mocked(mammothWordReader.convertToHtml);

/** Readings that finish when the test says so, in any order. */
function pendingReadings() {
  const settle: { resolve: (html: string) => void; reject: (error: Error) => void }[] = [];
  convertToHtml.mockImplementation(() => new Promise((resolve, reject) => settle.push({ resolve, reject })));
  return settle;
}

/** A picked file; jsdom's files cannot give their bytes, so this one is given them. */
function wordFile(name: string): File {
  const file = new File(["PK"], name);
  Object.defineProperty(file, "arrayBuffer", { value: () => Promise.resolve(new ArrayBuffer(2)) });
  return file;
}
const actionButton = () => screen.getByRole<HTMLButtonElement>("button", { name: /Convert to HTML|Converting\.\.\./ });
const htmlOutput = () => screen.queryByRole<HTMLTextAreaElement>("textbox", { name: "HTML Output" });

function choose(file: File) {
  fireEvent.change(document.querySelector('input[type="file"]')!, { target: { files: [file] } });
}

beforeEach(() => {
  convertToHtml.mockReset();
  render(
    <CopyProvider>
      <WordToHtml />
    </CopyProvider>,
  );
});
afterEach(cleanup);

describe("a Word page", () => {
  it("converts the chosen file, disabled and busy while it works", async () => {
    const readings = pendingReadings();
    expect(actionButton().disabled).toBe(true);
    choose(wordFile("report.docx"));
    expect(screen.getByText("Selected: report.docx")).toBeTruthy();

    await act(async () => actionButton().click());
    expect([actionButton().textContent, actionButton().disabled]).toEqual(["Converting...", true]);
    await act(async () => readings[0]?.resolve('<p class="x">Hi</p>'));
    expect([actionButton().textContent, actionButton().disabled]).toEqual(["Convert to HTML", false]);
    expect(htmlOutput()?.value).toBe("<p>Hi</p>");
    expect(document.querySelector("iframe")?.getAttribute("sandbox")).toBe("");
  });

  it("shows the failure message without a result, and clears both when another file is chosen", async () => {
    const readings = pendingReadings();
    choose(wordFile("x.docx"));
    await act(async () => actionButton().click());
    expect(convertToHtml).toHaveBeenCalledOnce();
    await act(async () => readings[0]?.reject(new Error("not a zip")));
    expect(screen.getByRole("alert").textContent).toBe(wordToHtmlTexts.failureMessage);
    expect(htmlOutput()).toBeNull();
    choose(wordFile("other.docx"));
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("drops a reading that finishes after another file was chosen", async () => {
    const readings = pendingReadings();
    choose(wordFile("first.docx"));
    await act(async () => actionButton().click());
    expect(convertToHtml).toHaveBeenCalledOnce();
    choose(wordFile("second.docx"));
    expect(actionButton().textContent).toBe("Convert to HTML");
    await act(async () => readings[0]?.resolve("<p>first</p>"));
    expect(htmlOutput()).toBeNull();
    expect(screen.getByText("Selected: second.docx")).toBeTruthy();
  });
});
