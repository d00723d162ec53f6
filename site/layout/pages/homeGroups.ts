import { categories } from "../../catalogue/categories";
import type { Category, Tool } from "../../catalogue/types";

/** A tool with the category that lists it, for its route and colour. */
export interface ListedTool {
  readonly tool: Tool;
  readonly category: Category;
}

export interface HomeGroup {
  readonly icon: string;
  readonly title: string;
  readonly subtitle: string;
  /** The section's id: the title in lower case with every space replaced by "-". */
  readonly anchor: string;
  /** The colour of the group's first category. */
  readonly color: string;
  readonly tools: readonly ListedTool[];
}

interface HomeGroupDefinition {
  readonly icon: string;
  readonly title: string;
  readonly categoryNames: readonly string[];
  readonly subtitle: string;
}

export const homeGroupDefinitions: readonly HomeGroupDefinition[] = [
  {
    icon: "📄",
    title: "PDF Tools",
    categoryNames: ["PDF Editors", "PDF Converters", "PDF Utilities"],
    subtitle: "Handle 1,000+ page PDFs without freezing. Up to 300 DPI, WebP output, password-protected PDF support.",
  },
  {
    icon: "🖼️",
    title: "Image Tools",
    categoryNames: [
      "Image Editors",
      "Image Adjustments",
      "Image Effects",
      "Image Generators",
      "Image Converters",
      "Image Utilities",
    ],
    subtitle: "Edit, convert, and enhance images directly in your browser. No uploads, no quality loss, instant results.",
  },
  {
    icon: "🎨",
    title: "Color Tools",
    categoryNames: ["Color Modifiers", "Color Generators", "Color Schemes", "Image Colors"],
    subtitle:
      "Generate, modify, and explore colors with powerful utilities. Extract palettes, create gradients, and learn color theory.",
  },
  {
    icon: "🧮",
    title: "Math & Calculators",
    categoryNames: ["Calculators", "Geometry & Trig", "Math Tools", "Numbers"],
    subtitle: "From basic arithmetic to geometry, statistics, and number conversions — every math tool you need.",
  },
  {
    icon: "📝",
    title: "Text & List Tools",
    categoryNames: ["Text Tools", "List Tools", "Text Analyzers"],
    subtitle: "Transform, analyze, and manipulate text with ease. Sort lists, convert formats, and clean up content.",
  },
  {
    icon: "💻",
    title: "Developer Tools",
    categoryNames: ["Code Formatters", "Dev Converters", "Dev Utilities"],
    subtitle: "Format code, convert data, generate hashes, test regex, and more — built for developers.",
  },
  {
    icon: "⏰",
    title: "Date & Time",
    categoryNames: ["Date & Time"],
    subtitle: "Calculate date differences, convert timestamps, and track time with precision.",
  },
  {
    icon: "🎲",
    title: "Randomness & Generators",
    categoryNames: ["Randomness"],
    subtitle: "Generate random numbers, passwords, names, teams, and more with cryptographic quality.",
  },
  {
    icon: "🎬",
    title: "Media Tools",
    categoryNames: ["Videos"],
    subtitle: "Record your screen, capture audio, test your webcam, and convert video formats.",
  },
  {
    icon: "💰",
    title: "Finance Calculators",
    categoryNames: ["Finance"],
    subtitle: "Calculate mortgages, loans, compound interest, crypto profits, and more.",
  },
  {
    icon: "📁",
    title: "File Utilities",
    categoryNames: ["Files"],
    subtitle: "Split, encode, decode, and manipulate files directly in your browser.",
  },
];

export function groupAnchor(title: string): string {
  return title.toLowerCase().replaceAll(" ", "-");
}

/**
 * The groups with their tools, category by category. Categories are kept in catalogue order
 * whatever order a definition names them in; a name the catalogue lacks is a programming error.
 */
export function buildHomeGroups(
  definitions: readonly HomeGroupDefinition[],
  source: readonly Category[],
): readonly HomeGroup[] {
  return definitions.map(({ icon, title, subtitle, categoryNames }) => {
    const missing = categoryNames.filter((name) => !source.some((category) => category.name === name));
    if (missing.length > 0) throw new Error(`Home group "${title}" names unknown categories: ${missing.join(", ")}`);
    const groupCategories = source.filter((category) => categoryNames.includes(category.name));
    const [first] = groupCategories;
    if (!first) throw new Error(`Home group "${title}" has no category`);
    return {
      icon,
      title,
      subtitle,
      anchor: groupAnchor(title),
      color: first.color,
      tools: groupCategories.flatMap((category) => category.tools.map((tool) => ({ tool, category }))),
    };
  });
}

export const homeGroups: readonly HomeGroup[] = buildHomeGroups(homeGroupDefinitions, categories);
