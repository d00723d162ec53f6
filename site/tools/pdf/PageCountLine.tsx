/** "Document has {N} pages", the number in bold. */
export function PageCountLine({ pageCount }: { readonly pageCount: number }) {
  return (
    <p className="pdf-page-count">
      Document has <strong>{pageCount}</strong> pages
    </p>
  );
}
