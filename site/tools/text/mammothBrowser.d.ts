// The browser build of the Word document reader library: one self-contained script, which the
// site loads only when a Word page first converts.
declare module "mammoth/mammoth.browser.min.js" {
  interface MammothInput {
    readonly arrayBuffer: ArrayBuffer;
  }
  interface MammothResult {
    readonly value: string;
  }
  interface Mammoth {
    convertToHtml(input: MammothInput): Promise<MammothResult>;
    extractRawText(input: MammothInput): Promise<MammothResult>;
  }
  const mammoth: Mammoth;
  export default mammoth;
}
