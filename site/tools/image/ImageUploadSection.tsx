import type { ReactNode } from "react";
import { ErrorLine, FileDropZone, ToolSection } from "../../frame/widgets";
import type { LoadedImage } from "./useImageUpload";

interface ImageUploadSectionProps {
  readonly loaded: LoadedImage | undefined;
  readonly error: string | undefined;
  readonly onFilesSelected: (files: File[]) => void;
  /** Shown under the size line once an image is loaded. */
  readonly children?: ReactNode;
}

/** "Upload Image": the drop zone for one image, then its natural size. */
export function ImageUploadSection({ loaded, error, onFilesSelected, children }: ImageUploadSectionProps) {
  return (
    <ToolSection label="Upload Image">
      <FileDropZone
        accept="image/*"
        title={loaded === undefined ? "Choose Image" : "Change Image"}
        onFilesSelected={onFilesSelected}
      />
      {error !== undefined && <ErrorLine>{error}</ErrorLine>}
      {loaded !== undefined && (
        <>
          <p className="image-crop-original">
            Original: {loaded.width} × {loaded.height} px
          </p>
          {children}
        </>
      )}
    </ToolSection>
  );
}
