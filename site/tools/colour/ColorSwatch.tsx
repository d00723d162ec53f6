interface ColorSwatchProps {
  readonly hex: string;
  readonly label?: string;
}

/** A box filled with the colour, its label in bold and its hex in upper case under it. */
export function ColorSwatch({ hex, label }: ColorSwatchProps) {
  return (
    <figure className="colour-swatch">
      <div className="colour-swatch-box" style={{ backgroundColor: hex }} />
      <figcaption>
        {label !== undefined && <strong className="colour-swatch-label">{label}</strong>}
        <span className="colour-swatch-hex">{hex.toUpperCase()}</span>
      </figcaption>
    </figure>
  );
}
