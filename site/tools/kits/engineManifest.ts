// Engine files the site serves from its own store, copied from their npm packages into the export
// at build time (scripts/copyEngineFiles.ts). Each engine's location is a build setting whose
// default, empty, is the site's own origin; a file fetched from anywhere else must match its digest.

export interface EngineFile {
  /** Path below node_modules. */
  readonly from: string;
  /** SHA-256 of the file, lower-case hexadecimal. */
  readonly sha256: string;
}

export interface Engine {
  /** The build setting (a VITE_ variable) that moves this engine's files elsewhere. */
  readonly locationSetting: string;
  /** Folder of the export that holds the files, without leading or trailing "/". */
  readonly folder: string;
  readonly files: Readonly<Record<string, EngineFile>>;
  /** Whole package folders copied beside the files (export subfolder → path below node_modules). */
  readonly folders?: Readonly<Record<string, string>>;
}

const ocrLanguageDigests = {
  eng: "45b4cb346724ac1774f1c36f42f182b887bcdb28ebe63e6fff90ac41f3fcff91",
  urd: "9e1860440339543c935fca7cee2ce5ac742b1d1249c4ba5982385ce19d23096f",
  ara: "f4746c44b02342dd5b3d4f0198000f47d7c49f1a229e63e0f436c0592dcd9639",
  hin: "f3b6a0d320df38d886178cdd727b90dbf9df3db053adb32bd9cf73f0463cda07",
  fra: "d611139672b3752c7097e671e4a1d9209dfd37f2aeb081ef6487fba3351e9255",
  deu: "306c4280d0cbed46fbff727486bd43b92730181bae80f56941a091f363bdf28b",
  spa: "40be52f97b5d4eb7460073dc1f94cd546b27150333c0bf854ed7e7132db6bceb",
  ita: "f702fcfad297ce028ede3626d1467b67939f23ff23595f9badd54681cf25a4d3",
  por: "dacebc1386ddaaf8389f81094236cca0d690897cde693d48cbdaa881c86e2b4c",
  chi_sim: "b8a23f10c7de500891eb458a8adc9cc58ab7f242f08b7d149f5e9aea4ad5db7c",
  jpn: "2b63ebfbf1484de4a08ce53b29ef98a1c17658a93cbd38acb665d7d316d0be88",
  kor: "78c21276ab14c9bb734d83be1055d9fe5469a4e7e977c51ad385be5737e61126",
} as const;

export type OcrLanguageCode = keyof typeof ocrLanguageDigests;

function ocrLanguageFiles(): Record<string, EngineFile> {
  const files: Record<string, EngineFile> = {};
  for (const [code, sha256] of Object.entries(ocrLanguageDigests)) {
    files[`${code}.traineddata.gz`] = { from: `@tesseract.js-data/${code}/4.0.0_best_int/${code}.traineddata.gz`, sha256 };
  }
  return files;
}

export const engines = {
  ocr: {
    locationSetting: "VITE_OCR_ENGINE_LOCATION",
    folder: "engines/tesseract-5.1.1",
    files: {
      "worker.min.js": {
        from: "tesseract.js/dist/worker.min.js",
        sha256: "aca1229639fc9907d86f96e825955a2b7c5716d17f3bc3acd71f9c7ab66181fc",
      },
      // The worker picks the SIMD core where the engine has SIMD, the plain one elsewhere.
      "tesseract-core-simd-lstm.wasm.js": {
        from: "tesseract.js-core/tesseract-core-simd-lstm.wasm.js",
        sha256: "ce20eda9533cbed1e6c2b4276fbae1e0adc61b6754b5513084be601787b457cf",
      },
      "tesseract-core-lstm.wasm.js": {
        from: "tesseract.js-core/tesseract-core-lstm.wasm.js",
        sha256: "8f04aa0cc81e7bde33f80e92fa01a7a665f0b4884d098acf5de9c7104a11dfaa",
      },
    },
  },
  ocrLanguages: {
    locationSetting: "VITE_OCR_LANGUAGE_LOCATION",
    folder: "engines/tesseract-data-4.0.0_best_int",
    files: ocrLanguageFiles(),
  },
  // libheif with libde265 as WebAssembly. The wasm is handed to the loader as bytes; libheif is LGPL,
  // so it ships as its own files beside its licence.
  heic: {
    locationSetting: "VITE_HEIC_ENGINE_LOCATION",
    folder: "engines/libheif-js-1.23.5",
    files: {
      "libheif.js": {
        from: "libheif-js/libheif-wasm/libheif.js",
        sha256: "376c0bb483c23ac458cd22d718074693748ea75eddc3e4929353d4153e365a2e",
      },
      "libheif.wasm": {
        from: "libheif-js/libheif-wasm/libheif.wasm",
        sha256: "184d3d20f8323877f13e9f5254f9c6a0ce272c9a3a2f823b0b2bcd2ee9f73f80",
      },
      LICENSE: {
        from: "libheif-js/libheif-wasm/LICENSE",
        sha256: "fa81ce652315b013359d6e8e4744335f31a50c7c192907176d3632f78a3b4596",
      },
    },
  },
  gif: {
    locationSetting: "VITE_GIF_ENGINE_LOCATION",
    folder: "engines/gif.js-0.2.0",
    files: {
      "gif.worker.js": {
        from: "gif.js/dist/gif.worker.js",
        sha256: "ca9e3048557ec05d619e18b83403cd3669c88939e5fa2d6034ce7625d445970d",
      },
    },
  },
  // FFmpeg's single-thread ES-module core (the web view has no SharedArrayBuffer for the threaded one).
  // The core is GPL; its notice ships beside it from public/.
  ffmpeg: {
    locationSetting: "VITE_FFMPEG_ENGINE_LOCATION",
    folder: "engines/ffmpeg-core-0.12.9",
    files: {
      "ffmpeg-core.js": {
        from: "@ffmpeg/core/dist/esm/ffmpeg-core.js",
        sha256: "67a48f11645f85439f3fde4f2119042c16b374b910206b7a7a24f342e28dcae3",
      },
      "ffmpeg-core.wasm": {
        from: "@ffmpeg/core/dist/esm/ffmpeg-core.wasm",
        sha256: "9f57947a5bd530d8f00c5b3f2cb2a3492faa7e5d823315342d6a8656d0a6b7b7",
      },
    },
  },
  // pdf.js's worker, and the data folders its document loader reads: without them non-embedded and
  // CJK text renders blank and JPEG 2000 images go missing. Served from the store only.
  pdf: {
    locationSetting: "VITE_PDF_ENGINE_LOCATION",
    folder: "engines/pdfjs-5.7.284",
    files: {
      "pdf.worker.min.mjs": {
        from: "pdfjs-dist/build/pdf.worker.min.mjs",
        sha256: "52fadd5b81b6abd1eb665bab0c3749a8ad6a293fcb6ee9d9e0309f29d4f82619",
      },
    },
    folders: {
      cmaps: "pdfjs-dist/cmaps",
      standard_fonts: "pdfjs-dist/standard_fonts",
      wasm: "pdfjs-dist/wasm",
      iccs: "pdfjs-dist/iccs",
    },
  },
} as const satisfies Record<string, Engine>;

export type EngineName = keyof typeof engines;
