import { useEffect, useRef, useState } from "react";
import type QRCodeStyling from "qr-code-styling";
import type { Options } from "qr-code-styling";
import {
  ErrorLine,
  PrimaryButton,
  SecondaryButton,
  Select,
  ToolSection,
} from "../../../frame/widgets";
import { siteSettings } from "../../../siteSettings";
import { usableHex } from "../../colour/colour";
import { decodeFileAsDataUrl } from "../imageFiles";
import { UNREADABLE_IMAGE_MESSAGE } from "../useImageUpload";
import { QrContentFields } from "./QrContentFields";
import {
  initialContent,
  qrDataString,
  utf8ByteString,
  type QrContent,
  type QrDataType,
} from "./qrData";
import { QrDesignSection } from "./QrDesignSection";
import { INITIAL_DESIGN, rendererOptions, type QrDesign } from "./qrDesign";

const DATA_TYPES: readonly { value: QrDataType; label: string }[] = [
  { value: "url", label: "URL / Website" },
  { value: "text", label: "Plain Text" },
  { value: "email", label: "Email" },
  { value: "sms", label: "SMS" },
  { value: "phone", label: "Phone Call" },
  { value: "wifi", label: "Wi-Fi Network" },
  { value: "vcard", label: "vCard (Contact)" },
];

const SEED_OPTIONS = rendererOptions(
  INITIAL_DESIGN,
  siteSettings.qrExampleUrl,
  INITIAL_DESIGN.foreground,
  INITIAL_DESIGN.background,
);

const TOO_LONG_MESSAGE =
  "❌ This content is too long for a QR code. Shorten it and try again.";
const invalidColourMessage = (label: string) =>
  `❌ ${label} is not a valid hex colour (e.g. #000000 or #000).`;

/** The renderer, loaded when the page opens; undefined until then. */
function useQrRenderer() {
  const [renderer, setRenderer] = useState<QRCodeStyling>();
  const [loadError, setLoadError] = useState<string>();
  useEffect(() => {
    let active = true;
    import("qr-code-styling").then(
      (module) => {
        const exported = module.default as unknown as {
          default?: typeof QRCodeStyling;
        };
        const Renderer = exported.default ?? module.default;
        if (active) setRenderer(new Renderer(SEED_OPTIONS));
      },
      () =>
        active &&
        setLoadError(
          "❌ The QR code renderer could not be loaded. Reload the page to try again.",
        ),
    );
    return () => {
      active = false;
    };
  }, []);
  return { renderer, loadError };
}

export default function QrCodeGenerator() {
  const [type, setType] = useState<QrDataType>("url");
  const [content, setContent] = useState<QrContent>(() =>
    initialContent(siteSettings.qrExampleUrl),
  );
  const [design, setDesign] = useState<QrDesign>(INITIAL_DESIGN);
  const [generation, setGeneration] = useState(0);
  const [error, setError] = useState<string>();
  const { renderer, loadError } = useQrRenderer();
  const lastDrawn = useRef<Partial<Options>>(SEED_OPTIONS);
  const resultArea = useRef<HTMLDivElement>(null);
  const logoPick = useRef(0);

  useEffect(() => {
    if (generation > 0 && resultArea.current !== null)
      renderer?.append(resultArea.current);
  }, [generation, renderer]);

  const changeDesign = (change: Partial<QrDesign>) =>
    setDesign((current) => ({ ...current, ...change }));

  const pickLogo = async (file: File) => {
    const pick = ++logoPick.current;
    try {
      const { dataUrl, image } = await decodeFileAsDataUrl(file);
      if (image.naturalWidth === 0 || image.naturalHeight === 0)
        throw new Error("no pixels");
      if (pick !== logoPick.current) return;
      setError(undefined);
      changeDesign({ logo: dataUrl });
    } catch {
      if (pick === logoPick.current) setError(UNREADABLE_IMAGE_MESSAGE);
    }
  };

  const generate = () => {
    const data = qrDataString(type, content);
    if (data.trim() === "" || renderer === undefined) return;
    const foreground = usableHex(design.foreground);
    const background = usableHex(design.background);
    if (foreground === undefined)
      return setError(invalidColourMessage("Foreground Color"));
    if (background === undefined)
      return setError(invalidColourMessage("Background Color"));
    const options = rendererOptions(
      design,
      utf8ByteString(data),
      foreground,
      background,
    );
    try {
      renderer.update(options);
    } catch {
      // The data fits no QR version: draw the last code again, since updating emptied the result area.
      renderer.update(lastDrawn.current);
      return setError(TOO_LONG_MESSAGE);
    }
    lastDrawn.current = options;
    setError(undefined);
    setGeneration((count) => count + 1);
  };

  const download = () => {
    renderer
      ?.download({ name: "qrcode", extension: "png" })
      .catch((failure: unknown) => {
        setError(
          `❌ The image could not be saved: ${failure instanceof Error ? failure.message : String(failure)}`,
        );
      });
  };

  return (
    <div className="tool-stack">
      <ToolSection label="Data Type">
        <Select
          aria-label="Data Type"
          options={DATA_TYPES}
          value={type}
          onValueChange={setType}
        />
      </ToolSection>
      <ToolSection label="Content">
        <QrContentFields
          type={type}
          content={content}
          onChange={(change) =>
            setContent((current) => ({ ...current, ...change }))
          }
        />
      </ToolSection>
      <QrDesignSection
        design={design}
        onChange={changeDesign}
        onLogoFile={(file) => void pickLogo(file)}
      />
      <PrimaryButton onClick={generate}>
        Generate Advanced QR Code
      </PrimaryButton>
      {(error ?? loadError) !== undefined && (
        <ErrorLine>{error ?? loadError}</ErrorLine>
      )}
      {generation > 0 && (
        <ToolSection label="Result">
          <div className="image-qr-result">
            <div className="image-qr-code" ref={resultArea} />
            <SecondaryButton onClick={download}>Download Image</SecondaryButton>
          </div>
        </ToolSection>
      )}
    </div>
  );
}
