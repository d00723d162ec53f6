import type { FixedConversion, RandomConversion } from "./unicodeStyles";

/**
 * The pages built on the style engine: their routes, frame texts and conversions, and the texts
 * their forms share. Pure data, so a page declaration can import it without the engine.
 */

export interface StylePageTexts {
  readonly route: string;
  readonly title: string;
  readonly description: string;
}

/** A page with one input and one result converted by a fixed conversion. */
export interface StyleConverterPage extends StylePageTexts {
  readonly conversion: FixedConversion;
}

/** A page that adds random marks at an adjustable intensity. */
export interface RandomEffectPage extends StylePageTexts {
  readonly effect: RandomConversion;
}

export const boldTextPage: StyleConverterPage = {
  route: "/text-generators/bold-text-generator",
  title: "Bold Text Generator",
  description: "Convert your text to 𝐛𝐨𝐥𝐝 Unicode characters. Works on social media, bios, and anywhere that supports Unicode.",
  conversion: "bold",
};

export const italicTextPage: StyleConverterPage = {
  route: "/text-generators/italic-text-generator",
  title: "Italic Text Generator",
  description: "Convert your text to 𝑖𝑡𝑎𝑙𝑖𝑐 Unicode characters. Works on social media, bios, and anywhere that supports Unicode.",
  conversion: "italic",
};

export const cursiveTextPage: StyleConverterPage = {
  route: "/text-generators/cursive-text-generator",
  title: "Cursive Text Generator",
  description: "Convert your text to 𝒸𝓊𝓇𝓈𝒾𝓋ℯ (script) Unicode characters. Perfect for elegant social media posts and bios.",
  conversion: "script",
};

export const strikethroughTextPage: StyleConverterPage = {
  route: "/text-generators/strikethrough-text-generator",
  title: "Strikethrough Text Generator",
  description: "Add s̶t̶r̶i̶k̶e̶t̶h̶r̶o̶u̶g̶h̶ to your text using Unicode combining characters. Works everywhere — no formatting needed.",
  conversion: "strikethrough",
};

export const underlineTextPage: StyleConverterPage = {
  route: "/text-generators/underline-text-generator",
  title: "Underline Text Generator",
  description: "Add u̲n̲d̲e̲r̲l̲i̲n̲e̲ to your text using Unicode combining characters. Works everywhere — no formatting needed.",
  conversion: "underline",
};

export const superscriptTextPage: StyleConverterPage = {
  route: "/text-generators/superscript-text-generator",
  title: "Superscript Text Generator",
  description: "Convert your text to ˢᵘᵖᵉʳˢᶜʳⁱᵖᵗ Unicode characters. Great for annotations, footnotes, and stylish text.",
  conversion: "superscript",
};

export const tinyTextPage: StyleConverterPage = {
  route: "/text-generators/tiny-text-generator",
  title: "Tiny Text Generator",
  description: "Convert your text to sᴍᴀʟʟ ᴄᴀᴘs (tiny) Unicode characters. Perfect for aesthetic social media posts and usernames.",
  conversion: "smallCaps",
};

export const upsideDownTextPage: StyleConverterPage = {
  route: "/text-generators/upside-down-text-generator",
  title: "Upside Down Text Generator",
  description: "Flip your text ǝpᴉsdn uʍop using Unicode characters. The text is also reversed so it reads correctly when flipped.",
  conversion: "upsideDown",
};

export const styleConverterPages: readonly StyleConverterPage[] = [
  boldTextPage,
  italicTextPage,
  cursiveTextPage,
  strikethroughTextPage,
  underlineTextPage,
  superscriptTextPage,
  tinyTextPage,
  upsideDownTextPage,
];

export const zalgoTextPage: RandomEffectPage = {
  route: "/text-generators/zalgo-text-generator",
  title: "Zalgo Text Generator",
  description: "Add c̸̢̧͉̗͓̈́̈̆̓r̶̡̛̩̦̘̓̑ě̴̢̛̙̺̖̌̄e̵̡̢̛̗̦̓̈́̈p̴̧̛̩̦̘̓̑ÿ̶̢̧͉̗͓́̈̆̓ zalgo effects to your text. Adjust intensity to control craziness.",
  effect: "zalgo",
};

export const glitchTextPage: RandomEffectPage = {
  route: "/text-generators/glitch-text-generator",
  title: "Glitch Text Generator",
  description: "Add g̈l̈ïẗc̈ḧ effects to your text with combining marks and special characters. Adjust intensity to control the effect.",
  effect: "glitch",
};

export const randomEffectPages: readonly RandomEffectPage[] = [zalgoTextPage, glitchTextPage];

/** The texts of the single-style pages' form (the random effect pages use them too). */
export const singleStyleForm = {
  inputHeading: "Input",
  inputRows: 5,
  placeholder: "Type or paste your text...",
  resultHeading: "Result",
  resultRows: 5,
  copyLabel: "Copy",
} as const;

/** The intensity slider and the button of the random effect pages. */
export const intensityControl = {
  headingPrefix: "Intensity: ",
  regenerateLabel: "Regenerate",
} as const;

export const fancyTextPage: StylePageTexts = {
  route: "/text-generators/fancy-text-generator",
  title: "Fancy Text Generator",
  description:
    "Transform your text into 18+ stylish Unicode fonts. Copy and paste anywhere — social media, bios, messages, and more.",
};

export const fancyTextForm = {
  inputHeading: "Your Text",
  inputRows: 4,
  placeholder: "Type or paste your text here...",
  resultRows: 2,
  copyLabel: "Copy",
} as const;

/** The Fancy Text Generator's results, in the order shown. */
export const fancyTextStyles: readonly { readonly heading: string; readonly conversion: FixedConversion }[] = [
  { heading: "𝐁𝐨𝐥𝐝", conversion: "bold" },
  { heading: "𝐼𝑡𝑎𝑙𝑖𝑐", conversion: "italic" },
  { heading: "𝑩𝒐𝒍𝒅 𝑰𝒕𝒂𝒍𝒊𝒄", conversion: "boldItalic" },
  { heading: "𝒮𝒸𝓇𝒾𝓅𝓉", conversion: "script" },
  { heading: "Fraktur", conversion: "fraktur" },
  { heading: "𝔻𝕠𝕦𝕓𝕝𝕖-𝕊𝕥𝕣𝕦𝕔𝕜", conversion: "doubleStruck" },
  { heading: "𝙼𝚘𝚗𝚘𝚜𝚙𝚊𝚌𝚎", conversion: "monospace" },
  { heading: "Sans-Serif", conversion: "sansSerif" },
  { heading: "𝗦𝗮𝗻𝘀-𝗦𝗲𝗿𝗶𝗳 𝗕𝗼𝗹𝗱", conversion: "sansSerifBold" },
  { heading: "𝘚𝘢𝘯𝘴-𝘚𝘦𝘳𝘪𝘧 𝘐𝘵𝘢𝘭𝘪𝘤", conversion: "sansSerifItalic" },
  { heading: "Ⓒⓘⓡⓒⓛⓔⓓ", conversion: "circled" },
  { heading: "🅂🅀🅄🄰🅁🄴🄳", conversion: "squared" },
  { heading: "Ｆｕｌｌｗｉｄｔｈ", conversion: "fullwidth" },
  { heading: "ˢᵘᵖᵉʳˢᶜʳⁱᵖᵗ", conversion: "superscript" },
  { heading: "Sᴍᴀʟʟ Cᴀᴘꜱ", conversion: "smallCaps" },
  { heading: "uʍop ǝpᴉsd∩", conversion: "upsideDown" },
  { heading: "S̶t̶r̶i̶k̶e̶t̶h̶r̶o̶u̶g̶h̶", conversion: "strikethrough" },
  { heading: "U̲n̲d̲e̲r̲l̲i̲n̲e̲", conversion: "underline" },
];
