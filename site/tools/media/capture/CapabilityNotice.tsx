/** A plain line saying what this window cannot do, shown when the page opens. */
export function CapabilityNotice({ children }: { readonly children: string }) {
  return (
    <p className="capture-notice" role="note">
      ⚠️ {children}
    </p>
  );
}
