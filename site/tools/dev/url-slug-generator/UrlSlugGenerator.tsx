import { useState } from "react";
import {
  CheckOption,
  CopyButton,
  ErrorLine,
  FieldGroup,
  Select,
  TextInput,
  ToolSection,
  useLiveInput,
  WorkingLine,
} from "../../../frame/widgets";
import { previewNote, previewOfText } from "../../../frame/widgets/textPreview";
import { PREVIEW_SITE_ADDRESS, SEPARATOR_OPTIONS, slugMaxLength, type SlugSeparator } from "./urlSlugGenerator";
import { useSlug } from "./useSlug";
import "../dev.css";

export default function UrlSlugGenerator() {
  const [input, setInput] = useState("");
  const [separator, setSeparator] = useState<SlugSeparator>("-");
  const [maxLengthText, setMaxLengthText] = useState("0");
  const [transliterate, setTransliterate] = useState(true);
  const liveInput = useLiveInput(input);
  const maxLength = slugMaxLength(maxLengthText);
  const slug = useSlug(liveInput, { separator, maxLength, transliterate });

  return (
    <div className="tool-stack">
      <ToolSection label="Input">
        <TextInput value={input} placeholder="Enter title or text..." onValueChange={setInput} aria-label="Input" />
      </ToolSection>
      <ToolSection label="Options">
        <div className="devutil-slug-options">
          <FieldGroup label="Separator:" className="devutil-slug-option">
            <Select value={separator} options={SEPARATOR_OPTIONS} onValueChange={setSeparator} />
          </FieldGroup>
          <FieldGroup label="Max length:" className="devutil-slug-option">
            <div className="devutil-slug-length">
              <TextInput type="number" value={maxLengthText} onValueChange={setMaxLengthText} min={0} max={200} step={1} />
              <span className="devutil-slug-note">(0 = no limit)</span>
            </div>
          </FieldGroup>
          <CheckOption checked={transliterate} onCheckedChange={setTransliterate} className="devutil-slug-option">
            {" Transliterate accents"}
          </CheckOption>
        </div>
      </ToolSection>
      {liveInput.trim() !== "" && (
        <ToolSection label="Slug">
          {slug.working && <WorkingLine>Making the slug...</WorkingLine>}
          {slug.failure !== undefined && <ErrorLine>{slug.failure}</ErrorLine>}
          {slug.slug !== undefined && <SlugFields slug={slug.slug} />}
        </ToolSection>
      )}
    </div>
  );
}

function SlugFields({ slug }: { readonly slug: string }) {
  // A field lays out all of its text: a slug of megabytes is shown by its start, and copied whole.
  const shown = previewOfText(slug);
  return (
    <>
      <div className="devutil-slug-row">
        <TextInput value={shown.shown} readOnly monospace aria-label="Slug" />
        <CopyButton text={slug} />
      </div>
      {shown.truncated && <p className="result-preview-note">{previewNote(shown.shown.length, slug.length)}</p>}
      <h3 className="devutil-subheading">URL Preview</h3>
      <TextInput value={PREVIEW_SITE_ADDRESS + shown.shown} readOnly aria-label="URL Preview" />
    </>
  );
}
