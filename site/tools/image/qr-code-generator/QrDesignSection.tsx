import { useId, type ChangeEvent } from "react";
import { FieldGroup, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { ColourField } from "../filterControls";
import {
  EYE_CENTRE_STYLES,
  EYE_FRAME_STYLES,
  LOGO_PRESETS,
  PATTERN_STYLES,
  SIZE_RANGE,
  type QrDesign,
} from "./qrDesign";
import {
  EyeCentreIcon,
  EyeFrameIcon,
  NoLogoIcon,
  PatternIcon,
  TileGroup,
} from "./StyleTiles";

const PATTERN_TILES = PATTERN_STYLES.map(({ value, label }) => ({
  value,
  label,
  icon: <PatternIcon style={value} />,
}));
const EYE_FRAME_TILES = EYE_FRAME_STYLES.map(({ value, label }) => ({
  value,
  label,
  icon: <EyeFrameIcon style={value} />,
}));
const EYE_CENTRE_TILES = EYE_CENTRE_STYLES.map(({ value, label }) => ({
  value,
  label,
  icon: <EyeCentreIcon style={value} />,
}));
const LOGO_TILES = LOGO_PRESETS.map(({ name, url }) => ({
  value: url,
  title: name,
  icon:
    url === undefined ? (
      <NoLogoIcon />
    ) : (
      <img src={url} alt="" width={24} height={24} />
    ),
}));

interface QrDesignSectionProps {
  readonly design: QrDesign;
  readonly onChange: (change: Partial<QrDesign>) => void;
  /** A file chosen as the logo; the page reads and checks it. */
  readonly onLogoFile: (file: File) => void;
}

/** "Design & Customization": pattern, eyes, logo, size and colours. */
export function QrDesignSection({
  design,
  onChange,
  onLogoFile,
}: QrDesignSectionProps) {
  const sizeId = useId();
  const pickLogo = (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    // Cleared so that choosing the same file again, after a preset, is seen too.
    event.target.value = "";
    if (file !== undefined) onLogoFile(file);
  };
  // A preset tile is highlighted only while its own image is the logo; an uploaded one matches none.
  const logoTileValue = LOGO_PRESETS.some(
    (preset) => preset.url === design.logo,
  )
    ? design.logo
    : null;
  return (
    <ToolSection label="Design & Customization">
      <TileGroup
        label="Pattern Style"
        tiles={PATTERN_TILES}
        value={design.pattern}
        onValueChange={(pattern) => onChange({ pattern })}
      />
      <TwoColumnRow>
        <TileGroup
          label="Eye Frame Style"
          tiles={EYE_FRAME_TILES}
          value={design.eyeFrame}
          onValueChange={(eyeFrame) => onChange({ eyeFrame })}
        />
        <TileGroup
          label="Eye Center Style"
          tiles={EYE_CENTRE_TILES}
          value={design.eyeCentre}
          onValueChange={(eyeCentre) => onChange({ eyeCentre })}
        />
      </TwoColumnRow>
      <TileGroup
        label="Add Logo Center"
        tiles={LOGO_TILES}
        value={logoTileValue}
        compact
        onValueChange={(logo) => onChange({ logo })}
      >
        <input
          type="file"
          className="image-qr-logo-file"
          aria-label="Upload logo"
          accept="image/png, image/jpeg, image/svg+xml"
          onChange={pickLogo}
        />
      </TileGroup>
      <FieldGroup label="Image Size" htmlFor={sizeId}>
        <div className="image-qr-size">
          <input
            id={sizeId}
            type="range"
            min={SIZE_RANGE.min}
            max={SIZE_RANGE.max}
            step={SIZE_RANGE.step}
            value={design.size}
            onChange={(event) => onChange({ size: Number(event.target.value) })}
          />
          <span className="image-qr-size-value">{design.size}px</span>
        </div>
      </FieldGroup>
      <TwoColumnRow>
        <ColourField
          label="Foreground Color"
          value={design.foreground}
          onValueChange={(foreground) => onChange({ foreground })}
        />
        <ColourField
          label="Background Color"
          value={design.background}
          onValueChange={(background) => onChange({ background })}
        />
      </TwoColumnRow>
    </ToolSection>
  );
}
