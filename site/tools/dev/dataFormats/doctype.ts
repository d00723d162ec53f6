// Finds entity declarations in a document's DOCTYPE before the document reaches the XML parser: a few
// nested entity declarations can expand to gigabytes of text ("billion laughs"), so such documents are
// refused rather than parsed.

const skipWhiteSpace = (text: string, from: number) => {
  let index = from;
  while (index < text.length && /\s/.test(text[index]!)) index++;
  return index;
};

/** The index just past `terminator` from `from`, or the text's length when it never comes. */
const pastTerminator = (text: string, from: number, terminator: string) => {
  const at = text.indexOf(terminator, from);
  return at === -1 ? text.length : at + terminator.length;
};

/**
 * True when the prolog holds a DOCTYPE whose internal subset declares an entity. The prolog is read as a
 * parser reads it: an optional byte order mark, the XML declaration, processing instructions, comments and
 * white space, then the DOCTYPE; quoted literals and comments inside the DOCTYPE are skipped.
 */
export function declaresEntities(text: string): boolean {
  let index = text.startsWith("\uFEFF") ? 1 : 0;
  for (;;) {
    index = skipWhiteSpace(text, index);
    if (text.startsWith("<?", index)) index = pastTerminator(text, index + 2, "?>");
    else if (text.startsWith("<!--", index)) index = pastTerminator(text, index + 4, "-->");
    else break;
  }
  if (!text.startsWith("<!DOCTYPE", index)) return false;
  let inSubset = false;
  for (index += "<!DOCTYPE".length; index < text.length; index++) {
    const character = text[index]!;
    if (character === '"' || character === "'") {
      index = pastTerminator(text, index + 1, character) - 1;
    } else if (inSubset && text.startsWith("<!--", index)) {
      index = pastTerminator(text, index + 4, "-->") - 1;
    } else if (inSubset && text.startsWith("<!ENTITY", index)) {
      return true;
    } else if (character === "[") {
      inSubset = true;
    } else if (character === "]") {
      inSubset = false;
    } else if (character === ">" && !inSubset) {
      return false;
    }
  }
  return false;
}
