import { expect, it } from "vitest";
import { decodedImageFileName, imageSourceFromBase64, isWellFormedDataUrl } from "./base64ToImage";

it.each<[string, string | undefined]>([
  ["", undefined],
  [" \n\t ", undefined],
  ["iVBORw0KGgo=", "data:image/png;base64,iVBORw0KGgo="],
  ["  iVBORw0KGgo=\n", "data:image/png;base64,iVBORw0KGgo="],
  ["data:image/jpeg;base64,/9j/4AAQ", "data:image/jpeg;base64,/9j/4AAQ"],
  ["\n data:image/gif;base64,R0lGOD \n", "data:image/gif;base64,R0lGOD"],
  ["data:image/svg+xml,<svg/>", "data:image/svg+xml,<svg/>"],
  // Anything else, another data URL included, is taken for bare Base64 of a PNG.
  ["data:text/plain;base64,aGk=", "data:image/png;base64,data:text/plain;base64,aGk="],
  ["DATA:image/png;base64,AA==", "data:image/png;base64,DATA:image/png;base64,AA=="],
])("%j is shown from %j", (input, source) => {
  expect(imageSourceFromBase64(input)).toBe(source);
});

it("saves under the click's time as PNG", () => {
  expect(decodedImageFileName(1765848000123)).toBe("decoded_image_1765848000123.png");
});

it.each<[string, boolean]>([
  ["data:image/png;base64,iVBORw0KGgo=", true],
  ["data:image/png;base64,iVBORw0KGgo", true],
  ["data:image/png;base64,iVBO Rw0K\nGgo=", true],
  ["data:image/png;base64,", true],
  ["data:image/png;base64,aGk==", false],
  ["data:image/png;base64,aGk=a", false],
  ["data:image/png;base64,this is not an image!", false],
  ["data:image/png;base64,abcde", false],
  ["data:image/png;base64,a===", false],
  ["data:image/png", false],
  ["data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg'/>", true],
  ["data:image/svg+xml;BASE64,PHN2Zy8+", true],
  ["data:image/svg+xml;BASE64,<svg/>", false],
])("%j is well formed: %s", (source, wellFormed) => {
  expect(isWellFormedDataUrl(source)).toBe(wellFormed);
});
