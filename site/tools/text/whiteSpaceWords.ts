/** The pieces of a text between runs of white space, without empty pieces (so leading and trailing white space add none). */
export function splitAtWhiteSpace(text: string): string[] {
  return text.split(/\s+/).filter((piece) => piece !== "");
}
