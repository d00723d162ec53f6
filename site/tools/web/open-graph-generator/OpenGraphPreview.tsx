import { useState } from "react";
import { previewDescription, type OpenGraphFields } from "./openGraph";

/** The card a shared link shows; every text is a text node, never markup. */
export function OpenGraphPreview({ fields }: { readonly fields: OpenGraphFields }) {
  const imageUrl = fields.imageUrl.trim();
  // The address whose image failed to load; a new address is tried again.
  const [failedImage, setFailedImage] = useState<string>();

  return (
    <div className="web-og-card">
      {imageUrl !== "" && failedImage !== imageUrl && (
        <img className="web-og-image" src={imageUrl} alt="" onError={() => setFailedImage(imageUrl)} />
      )}
      <div className="web-og-body">
        {fields.siteName.trim() !== "" && <div className="web-og-site">{fields.siteName.toUpperCase()}</div>}
        <div className="web-og-title">{fields.title.trim() === "" ? "Page Title" : fields.title}</div>
        {fields.description !== "" && <div className="web-og-description">{previewDescription(fields.description)}</div>}
      </div>
    </div>
  );
}
