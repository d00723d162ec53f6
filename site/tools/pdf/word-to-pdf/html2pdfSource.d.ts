// html2pdf.js's own modules rather than its bundle, so that it shares the site's jsPDF and DOMPurify.
declare module "html2pdf.js/src/index.js" {
  import html2pdf from "html2pdf.js";
  export default html2pdf;
}
