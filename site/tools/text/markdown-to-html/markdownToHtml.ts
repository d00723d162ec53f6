/**
 * Markdown to HTML by an ordered chain of pattern replacements (no parser): each step rewrites the
 * result of the one before. Content is not escaped.
 */

type ConversionStep = (text: string) => string;

function replaceEvery(pattern: RegExp, replacement: string): ConversionStep {
  return (text) => text.replace(pattern, replacement);
}

/** A line that is not blank becomes a paragraph; a blank one disappears. */
function paragraph(line: string): string {
  const trimmed = line.trim();
  return trimmed === "" ? "" : `<p>${trimmed}</p>`;
}

const headingSteps: readonly ConversionStep[] = [6, 5, 4, 3, 2, 1].map((level) =>
  replaceEvery(new RegExp(`^#{${level}}\\s+(.+)$`, "gm"), `<h${level}>$1</h${level}>`),
);

const conversionSteps: readonly ConversionStep[] = [
  replaceEvery(/```(\w*)\n([\s\S]*?)```/g, '<pre><code class="$1">$2</code></pre>'),
  replaceEvery(/`([^`]+)`/g, "<code>$1</code>"),
  ...headingSteps,
  replaceEvery(/^---$/gm, "<hr>"),
  replaceEvery(/\*\*\*(.+?)\*\*\*/g, "<strong><em>$1</em></strong>"),
  replaceEvery(/\*\*(.+?)\*\*/g, "<strong>$1</strong>"),
  replaceEvery(/\*(.+?)\*/g, "<em>$1</em>"),
  replaceEvery(/~~(.+?)~~/g, "<del>$1</del>"),
  replaceEvery(/!\[([^\]]*)\]\(([^)]+)\)/g, '<img src="$2" alt="$1">'),
  replaceEvery(/\[([^\]]+)\]\(([^)]+)\)/g, '<a href="$2">$1</a>'),
  replaceEvery(/^>\s+(.+)$/gm, "<blockquote>$1</blockquote>"),
  replaceEvery(/^[-*]\s+(.+)$/gm, "<li>$1</li>"),
  // Each run of item lines becomes one list; numbered items come after, so they stay bare.
  replaceEvery(/((?:<li>.*<\/li>\n?)+)/g, "<ul>$1</ul>"),
  replaceEvery(/^\d+\.\s+(.+)$/gm, "<li>$1</li>"),
  // A line that neither starts with "<" and a lower-case letter nor holds one later.
  (text) => text.replace(/^(?!<[a-z])((?:.(?!<[a-z]))+)$/gm, paragraph),
  replaceEvery(/\n{2,}/g, "\n"),
];

export function markdownToHtml(markdown: string): string {
  return conversionSteps.reduce((text, step) => step(text), markdown).trim();
}

export const markdownToHtmlTexts = {
  inputHeading: "Markdown Input",
  inputRows: 10,
  placeholder: "# Hello World This is **bold** and *italic* text. - Item 1 - Item 2 [Link](https://example.com)",
  convertLabel: "Convert to HTML",
  codeTab: "HTML Code",
  previewTab: "Preview",
  resultRows: 10,
  copyLabel: "Copy HTML",
} as const;
