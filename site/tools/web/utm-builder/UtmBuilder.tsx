import { useState } from "react";
import { CopyButton, FieldGroup, TextInput, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { buildUtmUrl, EMPTY_UTM_FIELDS, FILL_IN_NOTE, type UtmFields } from "./utmBuilder";
import "../web.css";

export default function UtmBuilder() {
  const [fields, setFields] = useState<UtmFields>(EMPTY_UTM_FIELDS);
  const url = buildUtmUrl(fields);

  const field = (name: keyof UtmFields, placeholder: string) => ({
    value: fields[name],
    placeholder,
    spellCheck: false,
    onValueChange: (value: string) => setFields((current) => ({ ...current, [name]: value })),
  });

  return (
    <div className="tool-stack">
      <ToolSection label="Required Parameters">
        <FieldGroup label="Website URL *">
          <TextInput type="url" {...field("url", "e.g. https://example.com/landing-page")} />
        </FieldGroup>
        <TwoColumnRow>
          <FieldGroup label="Campaign Source (utm_source) *">
            <TextInput {...field("source", "e.g. google, newsletter, facebook")} />
          </FieldGroup>
          <FieldGroup label="Campaign Medium (utm_medium) *">
            <TextInput {...field("medium", "e.g. cpc, email, social")} />
          </FieldGroup>
        </TwoColumnRow>
        <FieldGroup label="Campaign Name (utm_campaign) *">
          <TextInput {...field("campaign", "e.g. spring_sale, product_launch")} />
        </FieldGroup>
      </ToolSection>

      <ToolSection label="Optional Parameters">
        <FieldGroup label="Campaign Term (utm_term)">
          <TextInput {...field("term", "e.g. running+shoes")} />
        </FieldGroup>
        <FieldGroup label="Campaign Content (utm_content)">
          <TextInput {...field("content", "e.g. logolink, textlink, banner_v2")} />
        </FieldGroup>
      </ToolSection>

      {url === undefined ? (
        <p className="web-note">{FILL_IN_NOTE}</p>
      ) : (
        <ToolSection label="Generated URL">
          <div className="result-display web-link">{url}</div>
          <CopyButton text={url} showCopied primary className="web-copy">
            Copy URL
          </CopyButton>
        </ToolSection>
      )}
    </div>
  );
}
